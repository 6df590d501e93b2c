// The colours that mark notes on the keyboard and the fretboard, and that the chord camera reads
// back: dark gray for the primary place (the lower octave), light gray for alternates; and the
// keys' colours at rest.
#pragma once

#include "ui/value.h"

namespace forms {

inline constexpr ui::Color kMarkDark = 0x808080;
inline constexpr ui::Color kMarkLight = 0xC0C0C0;
inline constexpr ui::Color kWhiteKey = 0xFFFFFF;
inline constexpr ui::Color kBlackKey = 0xE0E0E0;

}  // namespace forms
