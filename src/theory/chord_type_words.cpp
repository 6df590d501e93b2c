#include "theory/chord_type_words.h"

#include <cctype>
#include <string>

#include "theory/chord_types.h"

namespace theory {

namespace {

// Grouped by the chord type they answer to. "9" and its kin are built on the flat seventh, as
// the type table builds its 9th, 11th and 13th chords; "dim" is the table's four-note
// diminished chord, and "7sus4" its 7 sus 4, which leaves the fifth out.
// clang-format off
constexpr ChordSymbol kSymbols[] = {
    {"M", {0, 4, 7}, 3}, {"maj", {0, 4, 7}, 3},
    {"m", {0, 3, 7}, 3}, {"min", {0, 3, 7}, 3}, {"-", {0, 3, 7}, 3},
    {"6", {0, 4, 7, 9}, 4}, {"M6", {0, 4, 7, 9}, 4}, {"maj6", {0, 4, 7, 9}, 4},
    {"add6", {0, 4, 7, 9}, 4},
    {"7", {0, 4, 7, 10}, 4}, {"dom7", {0, 4, 7, 10}, 4},
    {"m7", {0, 3, 7, 10}, 4}, {"min7", {0, 3, 7, 10}, 4}, {"-7", {0, 3, 7, 10}, 4},
    {"maj7", {0, 4, 7, 11}, 4}, {"M7", {0, 4, 7, 11}, 4}, {"ma7", {0, 4, 7, 11}, 4},
    {"9", {0, 2, 4, 7, 10}, 5}, {"dom9", {0, 2, 4, 7, 10}, 5},
    {"dim", {0, 3, 6, 9}, 4}, {"dim7", {0, 3, 6, 9}, 4}, {"o", {0, 3, 6, 9}, 4},
    {"o7", {0, 3, 6, 9}, 4}, {"\xb0", {0, 3, 6, 9}, 4}, {"\xb0" "7", {0, 3, 6, 9}, 4},
    {"11", {0, 2, 4, 5, 7, 10}, 6}, {"dom11", {0, 2, 4, 5, 7, 10}, 6},
    {"aug", {0, 4, 8}, 3}, {"+", {0, 4, 8}, 3}, {"+5", {0, 4, 8}, 3}, {"#5", {0, 4, 8}, 3},
    {"m6", {0, 3, 7, 9}, 4}, {"min6", {0, 3, 7, 9}, 4}, {"-6", {0, 3, 7, 9}, 4},
    {"sus4", {0, 5, 7}, 3}, {"sus", {0, 5, 7}, 3},
    {"mM7", {0, 3, 7, 11}, 4}, {"m(maj7)", {0, 3, 7, 11}, 4}, {"minmaj7", {0, 3, 7, 11}, 4},
    {"b5", {0, 4, 6}, 3},
    {"7sus4", {0, 5, 10}, 3}, {"7sus", {0, 5, 10}, 3},
    {"m9", {0, 2, 3, 7, 10}, 5}, {"min9", {0, 2, 3, 7, 10}, 5}, {"-9", {0, 2, 3, 7, 10}, 5},
    {"m11", {0, 2, 3, 5, 7, 10}, 6}, {"min11", {0, 2, 3, 5, 7, 10}, 6},
    {"7b5", {0, 4, 6, 10}, 4},
    {"7#5", {0, 4, 8, 10}, 4}, {"7+5", {0, 4, 8, 10}, 4}, {"7+", {0, 4, 8, 10}, 4},
    {"aug7", {0, 4, 8, 10}, 4}, {"+7", {0, 4, 8, 10}, 4},
    {"6/9", {0, 2, 4, 7, 9}, 5}, {"69", {0, 2, 4, 7, 9}, 5}, {"6add9", {0, 2, 4, 7, 9}, 5},
    {"13", {0, 2, 4, 7, 9, 10}, 6}, {"dom13", {0, 2, 4, 7, 9, 10}, 6},
    {"m13", {0, 2, 3, 7, 9, 10}, 6}, {"min13", {0, 2, 3, 7, 9, 10}, 6},
    {"sus2", {0, 2, 7}, 3},
    {"5", {0, 7}, 2},
    {"add4no5", {0, 4, 5}, 3},
    {"add4", {0, 4, 5, 7}, 4}, {"add11", {0, 4, 5, 7}, 4},
    {"6no5", {0, 4, 9}, 3},
    {"m6no5", {0, 3, 9}, 3},
};
// clang-format on

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The text without blanks and parentheses, and without "th" after a digit; with `foldCase`
// letters in words of two letters or more are lower-cased, a lone letter keeps its case.
std::string key(std::string_view text, bool foldCase) {
    std::string k;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '(' && c != ')') k += c;
    for (std::size_t i = 1; i + 1 < k.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(k[i - 1])) && (k[i] == 't' || k[i] == 'T') &&
            (k[i + 1] == 'h' || k[i + 1] == 'H'))
            k.erase(i, 2);
    }
    if (!foldCase) return k;
    std::string folded = k;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const bool inWord =
            (i > 0 && isLetter(k[i - 1])) || (i + 1 < k.size() && isLetter(k[i + 1]));
        if (isLetter(k[i]) && inWord)
            folded[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[i])));
    }
    return folded;
}

// The notes as a set of semitones above the root, one bit each.
unsigned noteMask(std::span<const int> offsets) {
    unsigned mask = 0;
    for (const int o : offsets) mask |= 1u << (o % 12);
    return mask;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::span<const ChordSymbol> chordSymbols() {
    return kSymbols;
}

std::optional<int> chordTypeOfNotes(std::span<const int> offsets) {
    const unsigned want = noteMask(offsets);
    for (std::size_t t = 0; t < kChordTypes.size(); ++t) {
        const ChordType& type = kChordTypes[t];
        if (noteMask(std::span(type.offsets).first(static_cast<std::size_t>(type.count))) == want)
            return static_cast<int>(t);
    }
    return std::nullopt;
}

std::optional<int> chordTypeOfWords(std::string_view typed) {
    for (std::size_t t = 0; t < kChordTypes.size(); ++t)
        if (kChordTypes[t].caption == typed) return static_cast<int>(t);
    const std::string anyCase = lowered(key(typed, false));
    if (anyCase.empty()) return std::nullopt;
    for (std::size_t t = 0; t < kChordTypes.size(); ++t)
        if (lowered(key(kChordTypes[t].caption, false)) == anyCase) return static_cast<int>(t);
    auto typeOf = [](const ChordSymbol& s) {
        return chordTypeOfNotes(std::span(s.offsets).first(static_cast<std::size_t>(s.count)));
    };
    const std::string exact = key(typed, false);
    for (const ChordSymbol& s : kSymbols)
        if (key(s.symbol, false) == exact) return typeOf(s);
    // Then in any case where only one type answers: "MAJ7", "Sus4", but not "M9" for "m9".
    const std::string folded = key(typed, true);
    std::optional<int> found;
    for (const ChordSymbol& s : kSymbols) {
        if (key(s.symbol, true) != folded) continue;
        if (found && found != typeOf(s)) return std::nullopt;
        found = typeOf(s);
    }
    return found;
}

}  // namespace theory
