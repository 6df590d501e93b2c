/*
 * Checks the chord symbol made for each chord type against an independent table of notes. For each
 * type the symbol is built on root C, looked up in the table, and the notes found there are
 * compared with the type's own offsets, both reduced to sets of pitch classes. A second test
 * covers other roots, a bass different from the root, and the choice of flats or sharps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "theory/chord_symbols.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace {

// What each symbol means on C, as a chord chart spells it (flats, the notes in any order).
struct Row {
    const char* symbol;
    const char* notes;
};
// Adding a chord type needs a row here too, since the test stops at the first symbol it cannot
// find.
const Row kMeanings[] = {
    {"C", "C E G"},
    {"Cm", "C Eb G"},
    {"C6", "C E G A"},
    {"C7", "C E G Bb"},
    {"Cm7", "C Eb G Bb"},
    {"Cmaj7", "C E G B"},
    {"C9", "C E G Bb D"},
    {"Cdim7", "C Eb Gb A"},
    {"C11", "C E G Bb D F"},
    {"Caug", "C E Ab"},
    {"Cm6", "C Eb G A"},
    {"Csus4", "C F G"},
    {"Cmmaj7", "C Eb G B"},
    {"C(b5)", "C E Gb"},
    {"C7sus4(no5)", "C F Bb"},
    {"Cm9", "C Eb G Bb D"},
    {"Cm11", "C Eb G Bb D F"},
    {"C7(b5)", "C E Gb Bb"},
    {"C7(#5)", "C E Ab Bb"},
    {"C6/9", "C E G A D"},
    {"C13", "C E G Bb D A"},
    {"Cm13", "C Eb G Bb D A"},
    {"Csus2", "C D G"},
    {"C5", "C G"},
    {"Cadd4(no5)", "C E F"},
    {"Cadd4", "C E F G"},
    {"C6(no5)", "C E A"},
    {"Cm6(no5)", "C Eb A"},
};

std::set<int> pitchClasses(const std::string& names) {
    std::set<int> result;
    std::istringstream in(names);
    // The remainder by 12 drops the octave, and the set drops order and repeats, so "C E G" and "G
    // C E" compare equal.
    for (std::string name; in >> name;) result.insert(theory::nametonum(name) % 12);
    return result;
}

TEST(ChordSymbols, EachSymbolNamesTheNotesOfItsType) {
    for (std::size_t t = 0; t < theory::kChordTypes.size(); ++t) {
        const theory::ChordType& type = theory::kChordTypes[t];
        // Root and bass are both 0, so no "/bass" part is added and the symbol can match a table
        // row.
        const std::string symbol = theory::chordSymbol(0, static_cast<int>(t), 0, theory::kFlats);
        const auto row = std::find_if(std::begin(kMeanings), std::end(kMeanings),
                                      [&](const Row& r) { return r.symbol == symbol; });
        // Must stop the test here: row is dereferenced below, which the end iterator does not
        // allow.
        ASSERT_NE(row, std::end(kMeanings)) << type.caption << ": no meaning for " << symbol;
        std::set<int> typeNotes;
        // Offsets count from the root, and the root is C, so they compare directly with the
        // table's pitch classes; an offset of 14 would count as 2, the D of a ninth.
        for (int i = 0; i < type.count; ++i) typeNotes.insert(type.offsets[i] % 12);
        EXPECT_EQ(pitchClasses(row->notes), typeNotes) << type.caption << " as " << symbol;
        EXPECT_EQ(symbol.find(' '), std::string::npos) << symbol;
    }
}

TEST(ChordSymbols, RootAndBassAreSpelledAsAsked) {
    EXPECT_EQ(theory::chordSymbol(0, 0, 4, theory::kFlats), "C/E");
    EXPECT_EQ(theory::chordSymbol(10, 4, 10, theory::kFlats), "Bbm7");
    // Root 10 is A# with sharps and Bb with flats; the bass 5 differs from the root, so "/F"
    // follows, whereas bass 10 above adds nothing.
    EXPECT_EQ(theory::chordSymbol(10, 4, 5, theory::kSharps), "A#m7/F");
    EXPECT_EQ(theory::chordSymbol(0, 28, 0, theory::kFlats), "");
}

}  // namespace
