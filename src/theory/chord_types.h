// The 28 chord types of the chord buttons, their button grid, and building a chord from a root.
#pragma once

#include <array>
#include <string_view>

#include "theory/alt_text.h"
#include "theory/note_cells.h"
#include "theory/pitch.h"

namespace theory {

struct ChordType {
    std::string_view caption;    // the button caption, also the chord name
    std::array<int, 6> offsets;  // semitones above the root, the root first
    int count;                   // how many of `offsets` are used
    int altOffset;               // alternative root above the root, -1 for none
    AltText altKind;
    std::string_view altText;  // for AltText::fixed
    std::string_view tooltip;  // empty: the button gets the common "enter note first" tip
};

extern const std::array<ChordType, 28> kChordTypes;

// Chord type indexes of the Crd buttons: row r (Top 2160 + 360 * r) from Left 4440, 5880, 7320
// to 8760.
inline constexpr std::array<std::array<int, 4>, 7> kChordButtonGrid = {{
    {0, 7, 22, 12},
    {1, 9, 11, 6},
    {2, 26, 24, 15},
    {10, 27, 25, 8},
    {3, 23, 14, 16},
    {5, 13, 18, 20},
    {4, 17, 19, 21},
}};

// Writes chord `type` on `root` into cells 0..5 (unreduced, so they may exceed 11), 7, the name
// and the alternative. The root cell 6 is left to the caller.
void buildChord(NoteCells& cells, PitchClass root, int type, SpellingMode mode);

}  // namespace theory
