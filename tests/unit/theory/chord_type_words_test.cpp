// Chord types as users type them: captions in any spacing and case, and the usual symbols, each
// answering to the type of the notes a musician means by it.
#include "theory/chord_type_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace {

// The pitch classes of names like "C Eb G Bb".
std::set<int> pitchesOf(const std::string& names) {
    std::set<int> pitches;
    std::istringstream words(names);
    for (std::string n; words >> n;) pitches.insert(theory::nametonum(n) % 12);
    return pitches;
}

std::set<int> pitchesOfType(int type) {
    const theory::ChordType& t = theory::kChordTypes.at(static_cast<std::size_t>(type));
    return {t.offsets.begin(), t.offsets.begin() + t.count};
}

// Each row: what is typed, and the notes above C that a musician means by it ("" when the
// program has no chord type of those notes, so the words must name none).
TEST(ChordTypeWords, NameTheTypeOfTheirNotes) {
    struct Row {
        const char* typed;
        const char* notes;
    };
    const Row rows[] = {
        // The captions, with any spacing and case.
        {"major", "C E G"},
        {"minor 7th", "C Eb G Bb"},
        {"sus 4   (3 no 5)", "C E F"},
        {"sus 4 (3 no 5)", "C E F"},
        {"SUS 4(3 NO 5)", "C E F"},
        {"Major 7th", "C E G B"},
        {"major 7", "C E G B"},
        {"minor9th", "C D Eb G Bb"},
        {"+ ( +5, aug. )", "C E G#"},
        {"-5", "C E Gb"},
        {"7-5", "C E Gb Bb"},
        {"MMAJ7TH", "C Eb G B"},
        {"5 (1st and 5th)", "C G"},
        // The usual symbols.
        {"M", "C E G"},
        {"maj", "C E G"},
        {"m", "C Eb G"},
        {"min", "C Eb G"},
        {"7", "C E G Bb"},
        {"maj7", "C E G B"},
        {"M7", "C E G B"},
        {"m7", "C Eb G Bb"},
        {"dim", "C Eb Gb A"},
        {"dim7", "C Eb Gb A"},
        {"\xb0", "C Eb Gb A"},
        {"aug", "C E G#"},
        {"+", "C E G#"},
        {"#5", "C E G#"},
        {"sus2", "C D G"},
        {"sus4", "C F G"},
        {"sus", "C F G"},
        {"6", "C E G A"},
        {"m6", "C Eb G A"},
        {"9", "C D E G Bb"},
        {"m9", "C D Eb G Bb"},
        {"11", "C D E F G Bb"},
        {"m11", "C D Eb F G Bb"},
        {"13", "C D E G A Bb"},
        {"m13", "C D Eb G A Bb"},
        {"7sus4", "C F Bb"},
        {"6/9", "C D E G A"},
        {"5", "C G"},
        {"mM7", "C Eb G B"},
        {"m(maj7)", "C Eb G B"},
        {"7b5", "C E Gb Bb"},
        {"7#5", "C E G# Bb"},
        {"add9", ""},
        {"add4", "C E F G"},
        // Words of two letters or more in any case; a lone letter keeps its meaning.
        {"MAJ7", "C E G B"},
        {"Min 7", "C Eb G Bb"},
        {"SUS2", "C D G"},
        {"M9", ""},
        {"maj9", ""},
        // Nothing at all.
        {"", ""},
        {"  ", ""},
        {"mega", ""},
        {"9sus4", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("typed '") + row.typed + "'");
        const std::optional<int> type = theory::chordTypeOfWords(row.typed);
        if (*row.notes == '\0') {
            EXPECT_FALSE(type) << "named "
                               << theory::kChordTypes[static_cast<std::size_t>(*type)].caption;
            continue;
        }
        ASSERT_TRUE(type);
        EXPECT_EQ(pitchesOfType(*type), pitchesOf(row.notes));
    }
}

// No symbol is shadowed by a caption of other notes, and none is left without a type.
TEST(ChordTypeWords, EverySymbolAnswersWithItsOwnNotes) {
    for (const theory::ChordSymbol& s : theory::chordSymbols()) {
        SCOPED_TRACE(std::string(s.symbol));
        const std::optional<int> type = theory::chordTypeOfWords(s.symbol);
        ASSERT_TRUE(type);
        EXPECT_EQ(pitchesOfType(*type),
                  std::set<int>(s.offsets.begin(), s.offsets.begin() + s.count));
    }
}

// Every type has a caption that names it, and the exact caption wins over any other reading.
TEST(ChordTypeWords, EveryCaptionNamesItsOwnType) {
    for (std::size_t t = 0; t < theory::kChordTypes.size(); ++t)
        EXPECT_EQ(theory::chordTypeOfWords(theory::kChordTypes[t].caption), static_cast<int>(t))
            << theory::kChordTypes[t].caption;
}

}  // namespace
