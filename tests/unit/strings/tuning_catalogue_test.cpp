/*
 * Checks the built-in table of tunings: its families, presets, string layouts and notes. presetsOf
 * lists a family's presets in order and findPreset looks one up by family and list text. Some
 * tests walk the whole table for rules that every row must keep, and others compare chosen rows
 * with written-out values. The table is constant, so the tests do not depend on each other.
 */
#include "strings/tuning_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

namespace strings {
namespace {

using Notes = std::array<std::string_view, 6>;  // s0..s5
constexpr Notes kStandard = {"E", "B", "G", "D", "A", "E"};

// Names are spelled with sharps only, so a flat such as Bb is refused.
bool isSharpName(std::string_view name) {
    static const std::set<std::string_view> names = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};
    return names.contains(name);
}

// Family texts are padded on the left to 13 characters, and the blanks are part of the key. The
// counts add up to 136; the custom family comes last and has no presets.
TEST(TuningCatalogue, FamiliesInListOrderWithTheirPresetCounts) {
    const std::array<std::pair<std::string_view, std::size_t>, kFamilyCount> expected = {{
        {"       GUITAR", 38},
        {"         BASS", 10},
        {"      UKULELE", 8},
        {"        BANJO", 14},
        {"     MANDOLIN", 30},
        {"       VIOLIN", 14},
        {" STEEL, DOBRO", 12},
        {"    LUTE, OUD", 10},
        {"       CUSTOM", 0},
    }};
    std::size_t total = 0;
    for (int i = 0; i < kFamilyCount; ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(kFamilies[i], expected[i].first);
        EXPECT_EQ(kFamilies[i].size(), 13u);
        EXPECT_EQ(presetsOf(kFamilies[i]).size(), expected[i].second);
        total += presetsOf(kFamilies[i]).size();
    }
    EXPECT_EQ(total, 136u);
    EXPECT_EQ(kFamilies.back(), kCustomFamily);
}

// Case, leading blanks and inner blanks all count, so "Drop D  tuning" with two blanks is not
// found. Failed lookups give an empty list or a null pointer.
TEST(TuningCatalogue, FamilyTextMustMatchExactly) {
    EXPECT_TRUE(presetsOf("GUITAR").empty());
    EXPECT_TRUE(presetsOf("       guitar").empty());
    EXPECT_TRUE(presetsOf("").empty());
    EXPECT_EQ(findPreset("GUITAR", "Drop D tuning"), nullptr);
    EXPECT_EQ(findPreset("       GUITAR", "Drop D  tuning"), nullptr);
    EXPECT_EQ(findPreset("       GUITAR", "drop d tuning"), nullptr);
    EXPECT_EQ(findPreset("        BANJO", "Open E"), nullptr);
    EXPECT_EQ(findPreset(kCustomFamily, "Standard Tuning"), nullptr);
}

TEST(TuningCatalogue, ListTextsAreUniqueWithinEachFamily) {
    for (std::string_view family : kFamilies) {
        std::set<std::string_view> seen;
        for (const Preset& p : presetsOf(family)) {
            EXPECT_EQ(p.family, family);
            EXPECT_TRUE(seen.insert(p.listText).second) << family << ": " << p.listText;
            // Comparing addresses shows that both functions hand out the same stored row. With a
            // text used twice in a family, one of the two rows could not be reached by lookup.
            EXPECT_EQ(findPreset(family, p.listText), &p);
        }
    }
}

TEST(TuningCatalogue, UsedStringsHoldSharpNamesAndHiddenOnesNothing) {
    for (std::string_view family : kFamilies) {
        for (const Preset& p : presetsOf(family)) {
            for (int s = 0; s < 6; ++s) {
                SCOPED_TRACE(std::string(p.listText) + " s" + std::to_string(s));
                // firstString gives the lowest string number that a layout uses; those below it
                // must be empty, so a four-string preset has notes from s2 on.
                if (s < firstString(p.layout)) {
                    EXPECT_EQ(p.notes[s], "");
                } else {
                    EXPECT_TRUE(isSharpName(p.notes[s])) << p.notes[s];
                }
            }
        }
    }
}

// The procedures that rewrite the standard notes must list exactly those notes, or the table
// would show one tuning and the fretboard another.
TEST(TuningCatalogue, StandardFillsAgreeWithTheirListedNotes) {
    int standard = 0;
    int dropD = 0;
    for (std::string_view family : kFamilies) {
        for (const Preset& p : presetsOf(family)) {
            // Listed presets have no standard notes to agree with.
            if (p.fill == PresetFill::Listed) continue;
            Notes expected = kStandard;
            if (p.fill == PresetFill::StandardDropD) expected[5] = "D";
            // Blanks the strings that the layout hides: four strings turn the standard notes into
            // "", "", G, D, A, E.
            std::fill_n(expected.begin(), firstString(p.layout), "");
            EXPECT_EQ(p.notes, expected) << p.listText;
            (p.fill == PresetFill::Standard ? standard : dropD)++;
        }
    }
    // Without these counts the test would also pass if no preset had a standard fill.
    EXPECT_EQ(standard, 4);
    EXPECT_EQ(dropD, 1);
}

// Several list texts may name the same procedure, and 136 presets share 127 of them. The first
// preset seen with a procedure is kept, and later ones must have its layout and notes.
TEST(TuningCatalogue, ProceduresSharedByListTextsApplyOneTuning) {
    std::map<std::string_view, const Preset*> byProcedure;
    for (std::string_view family : kFamilies) {
        for (const Preset& p : presetsOf(family)) {
            // emplace leaves an existing entry alone, so added is false for a repeat and it points
            // to the first preset.
            const auto [it, added] = byProcedure.emplace(p.procedure, &p);
            if (added) continue;
            EXPECT_EQ(p.layout, it->second->layout) << p.procedure;
            EXPECT_EQ(p.notes, it->second->notes) << p.procedure;
        }
    }
    EXPECT_EQ(byProcedure.size(), 127u);
}

// The index pins the position in the family's list, and findPreset must reach the same text by
// name. Rows cover each layout and each family that has presets.
TEST(TuningCatalogue, SpotRows) {
    struct Row {
        std::string_view family;
        std::size_t index;
        std::string_view listText;
        StringLayout layout;
        Notes notes;
    };
    const Row rows[] = {
        {"       GUITAR", 0, "Standard 6 or 12 string", StringLayout::Six, kStandard},
        {"       GUITAR", 1, "Drop D tuning", StringLayout::Six, {"E", "B", "G", "D", "A", "D"}},
        {"       GUITAR", 7, "Open g minor", StringLayout::Six, {"D", "G", "D", "G", "A#", "D"}},
        {"       GUITAR",
         31,
         "Requinto  G tuning",
         StringLayout::Six,
         {"G", "D", "A#", "F", "C", "G"}},
        {"       GUITAR", 34, "Vihuelita", StringLayout::Five, {"", "G", "D", "A#", "F", "C"}},
        {"       GUITAR", 37, "Tiple 3  ADF#B", StringLayout::Four, {"", "", "B", "F#", "D", "A"}},
        {"         BASS",
         4,
         "5 string normal BEADG",
         StringLayout::Five,
         {"", "G", "D", "A", "E", "B"}},
        {"      UKULELE", 0, "Standard Tuning", StringLayout::Four, {"", "", "A", "E", "C", "G"}},
        {"        BANJO",
         4,
         "5 string D Major",
         StringLayout::Banjo,
         {"", "D", "A", "F#", "D", "F#"}},
        {"        BANJO",
         9,
         "4 string normal, Jazz",
         StringLayout::Four,
         {"", "", "D", "B", "G", "C"}},
        {"     MANDOLIN", 0, "Standard Tuning", StringLayout::Four, {"", "", "E", "A", "D", "G"}},
        {"     MANDOLIN",
         14,
         "Cittern  3   DGCD",
         StringLayout::Four,
         {"", "", "D", "C", "G", "D"}},
        {"     MANDOLIN",
         29,
         "Cittern  18   ADADA",
         StringLayout::Five,
         {"", "A", "D", "A", "D", "A"}},
        {"       VIOLIN", 12, "Viol   Tenor", StringLayout::Six, {"G", "D", "A", "F", "C", "G"}},
        {" STEEL, DOBRO", 6, "G 6th", StringLayout::Six, {"D", "B", "G", "E", "B", "G"}},
        {"    LUTE, OUD", 9, "Cumbus  DEADGC", StringLayout::Six, {"C", "G", "D", "A", "E", "D"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.family) + " / " + std::string(row.listText));
        const auto presets = presetsOf(row.family);
        // Stops before the list is indexed past its end.
        ASSERT_LT(row.index, presets.size());
        EXPECT_EQ(presets[row.index].listText, row.listText);
        const Preset* p = findPreset(row.family, row.listText);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->layout, row.layout);
        EXPECT_EQ(p->notes, row.notes);
    }
}

// A list text alone does not identify a tuning: "Standard Tuning" is A E C G for the ukulele and E
// A D G for the mandolin, from s2 to s5. Lookups therefore need the family as well.
TEST(TuningCatalogue, SameListTextInTwoFamiliesNamesDifferentTunings) {
    const struct {
        std::string_view text, familyA, familyB;
    } cases[] = {
        {"Standard Tuning", "      UKULELE", "     MANDOLIN"},
        {"G 6th", "       GUITAR", " STEEL, DOBRO"},
        {"C 6th", "       GUITAR", " STEEL, DOBRO"},
    };
    for (const auto& c : cases) {
        const Preset* a = findPreset(c.familyA, c.text);
        const Preset* b = findPreset(c.familyB, c.text);
        ASSERT_NE(a, nullptr) << c.text;
        ASSERT_NE(b, nullptr) << c.text;
        EXPECT_NE(a->notes, b->notes) << c.text;
    }
}

}  // namespace
}  // namespace strings
