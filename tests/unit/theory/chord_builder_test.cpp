/*
 * Checks theory::buildChord, which writes a chord type on a root into NoteCells, and the table of
 * chord types behind it. Cells 0 to 5 of num hold the notes, 6 the recognised root and 7 the root
 * of the alternative name; 99 marks an empty cell. One test goes full circle: it builds each type
 * on each root, enters the notes through entered and compares the name that comes back. The type
 * numbers used throughout are positions in theory::kChordTypes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "entered_notes.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace {

using theory::NoteCells;
using theory::PitchClass;
using theory_test::emptyCells;
using theory_test::entered;

// Starts from empty cells, so whatever they hold afterwards was written by buildChord.
NoteCells built(PitchClass root, int type, theory::SpellingMode mode = theory::kFlats) {
    NoteCells cells = emptyCells();
    theory::buildChord(cells, root, type, mode);
    return cells;
}

TEST(ChordBuilder, WritesUnreducedNotesAndEmptiesTheRest) {
    struct Row {
        const char* label;
        PitchClass root;
        int type;
        std::array<PitchClass, 6> notes;
        PitchClass altRoot;
        const char* alternative;
    };
    // Notes are the root plus the offsets of the type and may pass 11: A major 13th ends on 9 + 10
    // = 19. The alternative root is left unreduced too, as in G major 7th, where 7 + 9 = 16 is an
    // E.
    const Row rows[] = {
        {"A major 13th", 9, 20, {9, 11, 13, 16, 18, 19}, 99, ""},
        {"C 7th", 0, 3, {0, 4, 7, 10, 99, 99}, 99, ""},
        {"C 5th", 0, 23, {0, 7, 99, 99, 99, 99}, 99, ""},
        {"C minor", 0, 1, {0, 3, 7, 99, 99, 99}, 3, "major 6th no 5"},
        {"G major 7th", 7, 5, {7, 11, 14, 18, 99, 99}, 16, "minor 9th"},
        {"C diminished", 0, 7, {0, 3, 6, 9, 99, 99}, 3, ", Gb, & A dim."},
        {"C augmented", 0, 9, {0, 4, 8, 99, 99, 99}, 4, "+ and Ab+"},
        {"B diminished", 11, 7, {11, 14, 17, 20, 99, 99}, 14, ", F, & Ab dim."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const NoteCells cells = built(row.root, row.type);
        EXPECT_TRUE(std::equal(row.notes.begin(), row.notes.end(), cells.num.begin()));
        EXPECT_EQ(cells.name, theory::kChordTypes[row.type].caption);
        EXPECT_EQ(cells.num[7], row.altRoot);
        EXPECT_EQ(cells.alternative, row.alternative);
    }
}

// The text names the further roots of a symmetric chord, so their spelling depends on the mode: Gb
// and Ab with flats, F# and G# with sharps. The first alternative root is kept as a number in
// num[7], which is why the text starts in the middle of a phrase.
TEST(ChordBuilder, ComposedAlternativesFollowTheMode) {
    EXPECT_EQ(built(0, 7, theory::kSharps).alternative, ", F#, & A dim.");
    EXPECT_EQ(built(0, 9, theory::kSharps).alternative, "+ and G#+");
}

TEST(ChordBuilder, ReplacesAnEarlierChordButNotTheRoot) {
    NoteCells cells = built(2, 16);  // six notes and, below, an alternative
    theory::buildChord(cells, 2, 1, theory::kFlats);
    // Set just before the last build to a value no pitch class has, so finding 42 again shows that
    // buildChord leaves the root cell alone.
    cells.num[6] = 42;
    theory::buildChord(cells, 2, 0, theory::kFlats);
    // D major is 2, 6, 9. Cells 3 to 5 and 7 must be emptied again, as the two earlier chords had
    // filled them.
    const std::array<PitchClass, 8> expected = {2, 6, 9, 99, 99, 99, 42, 99};
    EXPECT_EQ(cells.num, expected);
    EXPECT_EQ(cells.name, "major");
    EXPECT_EQ(cells.alternative, "");
}

// Entering a built chord's notes again names it under its own caption, except for the four
// chord types whose notes the namer reads as an inversion of another chord.
TEST(ChordBuilder, BuiltChordsAreNamedBackByTheNamer) {
    struct Renamed {
        int type;
        const char* name;
        int rootShift;
        int altShift;
        const char* alternative;
    };
    // Shifts are semitones above the root the chord was built on. C major 6th has the notes of A
    // minor 7th, so the namer answers with root 0 + 9 and gives C, shift 0, as the alternative.
    const Renamed renamed[] = {
        {2, "minor 7th", 9, 0, "major 6th"},
        {14, "sus (sus4 no 3)", 5, 10, "sus 2"},
        {22, "sus (sus4 no 3)", 7, 0, "sus 2"},
        {26, "minor", 9, 0, "major 6th no 5"},
    };
    for (int type = 0; type < 28; ++type) {
        for (PitchClass root = 0; root < 12; ++root) {
            SCOPED_TRACE(std::string(theory::kChordTypes[type].caption) + " on " +
                         std::to_string(root));
            const NoteCells chord = built(root, type);
            std::vector<int> notes;
            // Notes fill the cells from the front, so the first empty one ends the chord. They are
            // reduced to 0 to 11 before being entered again.
            for (int i = 0; i < 6 && chord.num[i] != theory::kNoNote; ++i) {
                notes.push_back(chord.num[i] % 12);
            }
            const NoteCells named = entered(notes);
            const auto it = std::find_if(std::begin(renamed), std::end(renamed),
                                         [&](const Renamed& r) { return r.type == type; });
            if (it == std::end(renamed)) {
                // Only the name is compared, because a symmetric chord can come back on another of
                // its notes: A diminished is 9, 0, 3, 6, which the namer places on C.
                EXPECT_EQ(named.name, chord.name);
                continue;
            }
            EXPECT_EQ(named.name, it->name);
            EXPECT_EQ(named.num[6], (root + it->rootShift) % 12);
            // The alternative root may exceed 11 and is reduced first; the root in num[6] is
            // expected to be in range already.
            EXPECT_EQ(named.num[7] % 12, (root + it->altShift) % 12);
            EXPECT_EQ(named.alternative, it->alternative);
        }
    }
}

TEST(ChordTypes, ButtonGridHoldsEveryTypeOnce) {
    std::set<int> seen;
    for (const auto& row : theory::kChordButtonGrid) seen.insert(row.begin(), row.end());
    // With 28 different values, the lowest 0 and the highest 27, no type can be missing from the
    // grid.
    EXPECT_EQ(seen.size(), 28u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 27);
}

TEST(ChordTypes, CaptionsKeepTheirInnerBlanks) {
    // The namer's rows carry the same texts and are compared with these captions character by
    // character, so a blank changed in one place only breaks that match.
    EXPECT_EQ(theory::kChordTypes[24].caption, "sus 4   (3 no 5)");
    EXPECT_EQ(theory::kChordTypes[9].caption, "+ ( +5, aug. )");
    EXPECT_EQ(theory::kChordTypes[9].tooltip,
              "augmented chord, also called \"+5\" or simply \"+\"");
}

}  // namespace
