// The chord namer: adds an entered note to the note cells and names the chord they make.
#pragma once

#include "theory/note_cells.h"
#include "theory/pitch.h"

namespace theory {

// Adds `ent` (0..12, 12 read as C) to cells 0..5 unless it is already there, sorts them and, for
// two notes or more, writes the root, the name ("cant find" when no pattern fits) and the
// alternative. With fewer than two notes cells 6..9 are left as they were; `ent` 13 does nothing.
void namechord(NoteCells& cells, int ent, SpellingMode mode);

}  // namespace theory
