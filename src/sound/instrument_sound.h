// The General MIDI sound of each instrument: the piano for the keyboard, and for the strings the
// family's own sound or the nearest one General MIDI has.
#pragma once

#include <string_view>

namespace sound {

inline constexpr int kPianoProgram = 0;  // Acoustic Grand Piano

// The program (0..127) for the family list text and the tuning list text.
int stringProgram(std::string_view family, std::string_view tuning);

}  // namespace sound
