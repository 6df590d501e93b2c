// The transposer's rows: 15 consecutive note names from a start note, and moving the start.
#pragma once

#include <array>
#include <string>

#include "theory/pitch.h"

namespace theory {

// The start note one semitone down (step -1) or up (step +1). Going up from B gives 12, a C that
// the next read of the row's first cell turns back into 0.
PitchClass shiftStart(PitchClass start, int step);

// Cell j names start + j.
std::array<std::string, 15> transposeRow(PitchClass start, SpellingMode mode);

}  // namespace theory
