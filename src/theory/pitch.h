// Note numbers and spelling modes, the two small types every part of the program shares.
#pragma once

#include <array>
#include <cstdint>

namespace theory {

// 0..11 are C..B, 12..23 the same notes an octave up, 24 the top C, 99 no note.
using PitchClass = std::int16_t;
inline constexpr PitchClass kNoNote = 99;

// How black keys are spelled. Values outside 0..3 can arrive from data files; the naming rules
// still give every value a spelling.
using SpellingMode = std::uint8_t;
inline constexpr SpellingMode kFlats = 0, kMix1 = 1, kMix2 = 2, kSharps = 3;

// The pitch classes of the black keys, C# to A#.
inline constexpr std::array<PitchClass, 5> kBlackKeys = {1, 3, 6, 8, 10};

// Whether a note number 0..24 (any octave) is a black key.
constexpr bool isBlackKey(int num) {
    const int pc = (num % 12 + 12) % 12;
    for (PitchClass black : kBlackKeys)
        if (pc == black) return true;
    return false;
}

}  // namespace theory
