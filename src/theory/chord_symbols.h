// The conventional chord symbol of each chord type ("m7", "maj7", "6/9"), as chord sheets and
// ChordPro files name chords: root and symbol without blanks, an inversion as "C/E".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "theory/pitch.h"

namespace theory {

// Indexed like kChordTypes; the major chord's symbol is empty.
extern const std::array<std::string_view, 28> kChordSymbols;

// The symbol of a chord type on a root named as the spelling gives it, with "/bass" when the
// bass is another note; an empty text for a type out of range.
std::string chordSymbol(PitchClass root, int type, PitchClass bass, SpellingMode mode);

}  // namespace theory
