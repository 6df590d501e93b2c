// The chord types as a user types them: a button's caption with any spacing and case, or one of
// the usual chord symbols ("m7", "sus4", "6/9"), which answers to the type of the same notes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace theory {

struct ChordSymbol {
    std::string_view symbol;
    std::array<int, 6> offsets;  // the notes it means, in semitones above the root
    int count;                   // how many of `offsets` are used
};

// Every symbol taken, in the order of the chord types they answer to.
std::span<const ChordSymbol> chordSymbols();

// The chord type (an index of kChordTypes) whose notes are exactly these, or nothing.
std::optional<int> chordTypeOfNotes(std::span<const int> offsets);

// The chord type that a typed caption or symbol (Latin-1, sharps and flats as '#' and 'b')
// names, or nothing. Blanks and parentheses do not count, nor "th" after a number ("major 7").
// Case counts only for a lone letter, where "M7" (major 7th) and "m7" (minor 7th) differ.
std::optional<int> chordTypeOfWords(std::string_view typed);

}  // namespace theory
