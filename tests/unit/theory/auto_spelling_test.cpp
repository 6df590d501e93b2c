#include "theory/auto_spelling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using theory::kFlats;
using theory::kMix1;
using theory::kMix2;
using theory::kSharps;

// Major-type chords on C or F use Mix1, on G or D Mix2, on A, E or B sharps, on black keys
// flats; minor chords on G, C, F, Bb, Eb use flats, on A or D Mix1, on E or B Mix2, on the other
// black keys sharps. Each key is listed under both of its names.
TEST(AutoSpelling, PicksTheModeByRootAndMinor) {
    struct Row {
        const char* root;
        theory::SpellingMode minor;
        theory::SpellingMode other;
    };
    const Row rows[] = {
        {"C", kFlats, kMix1},
        {"C#", kSharps, kFlats},
        {"Db", kSharps, kFlats},
        {"D", kMix1, kMix2},
        {"D#", kFlats, kFlats},
        {"Eb", kFlats, kFlats},
        {"E", kMix2, kSharps},
        {"F", kFlats, kMix1},
        {"F#", kSharps, kFlats},
        {"Gb", kSharps, kFlats},
        {"G", kFlats, kMix2},
        {"G#", kSharps, kFlats},
        {"Ab", kSharps, kFlats},
        {"A", kMix1, kSharps},
        {"A#", kFlats, kFlats},
        {"Bb", kFlats, kFlats},
        {"B", kMix2, kSharps},
        // Any other text, also a lower-case name.
        {"c", kFlats, kMix1},
        {"H", kFlats, kMix1},
        {"C# Db", kFlats, kMix1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.root);
        EXPECT_EQ(theory::autoSpellMode("minor 7th", row.root), row.minor);
        EXPECT_EQ(theory::autoSpellMode("major", row.root), row.other);
    }
}

TEST(AutoSpelling, MinorIsFoundAnywhereWhateverItsCase) {
    struct Row {
        const char* name;
        bool minor;
    };
    const Row rows[] = {
        {"minor", true},    {"minor 6th no 5", true}, {"MINOR", true}, {"a Minor chord", true},
        {"mmaj7th", false}, {"cant find", false},     {"minr", false}, {"major 6th no 5", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(theory::autoSpellMode(row.name, "E"), row.minor ? kMix2 : kSharps) << row.name;
    }
}

TEST(AutoSpelling, BlankNameOrRootLeavesTheModeAlone) {
    EXPECT_FALSE(theory::autoSpellMode("", "C").has_value());
    EXPECT_FALSE(theory::autoSpellMode(" ", "C").has_value());
    EXPECT_FALSE(theory::autoSpellMode("major", "").has_value());
    EXPECT_FALSE(theory::autoSpellMode("cant find", " ").has_value());
    EXPECT_EQ(theory::autoSpellMode("  ", "C"), kMix1);  // only a single blank is empty
}

}  // namespace
