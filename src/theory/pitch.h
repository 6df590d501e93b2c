// Note numbers and spelling modes, the two small types every part of the program shares.
#pragma once

#include <cstdint>

namespace theory {

// 0..11 are C..B, 12..23 the same notes an octave up, 24 the top C, 99 no note.
using PitchClass = std::int16_t;
inline constexpr PitchClass kNoNote = 99;

// How black keys are spelled. Values outside 0..3 can arrive from data files; the naming rules
// still give every value a spelling.
using SpellingMode = std::uint8_t;
inline constexpr SpellingMode kFlats = 0, kMix1 = 1, kMix2 = 2, kSharps = 3;

}  // namespace theory
