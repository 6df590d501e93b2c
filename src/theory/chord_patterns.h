// The chord namer's tables: for each number of notes, rows of interval patterns, one pattern
// per inversion of the row's chord. Rows and patterns are tried in order; the first match wins.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "theory/alt_text.h"

namespace theory {

struct ChordPattern {
    std::array<std::int8_t, 5> steps{};  // semitones between neighbouring sorted notes
    int rootCell = -1;                   // -1 marks an unused slot
    int altCell = -1;                    // the cell holding the alternative root, if any
};

struct PatternRow {
    std::string_view name;
    int chordType;  // the chord type whose inversions the patterns describe
    AltText altKind;
    std::string_view altText;  // for AltText::fixed
    int altShift;  // >= 0: alternative root = root value + altShift; -1: the pattern's altCell
    std::array<ChordPattern, 6> patterns;
};

// The rows for chords of `noteCount` notes (2..6); empty for any other count.
std::span<const PatternRow> patternRows(int noteCount);

}  // namespace theory
