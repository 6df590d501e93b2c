// The octave each string of an instrument sounds in: a reference pitch per fretboard row for each
// family and layout, and for the instruments that sound higher or lower than their family's
// usual one. A string's open note sounds at the pitch of its name nearest to its row's reference.
#pragma once

#include <array>
#include <string_view>

#include "forms/string_layout.h"
#include "theory/pitch.h"

namespace sound {

// MIDI keys per fretboard row 0 (the top row) to 5; 0 for a row the layout does not use.
using StringRegisters = std::array<int, 6>;

// The reference pitches for the family list text and the tuning list text in that layout; a
// tuning of no preset (a custom one, a retuned string) uses the family's, then the layout's.
StringRegisters stringRegisters(std::string_view family, std::string_view tuning,
                                forms::StringLayout layout);

// The key of pitch class pc (0..11) nearest to reference; of two equally near, the lower.
int nearestKey(theory::PitchClass pc, int reference);

}  // namespace sound
