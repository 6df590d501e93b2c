/*
 * Checks theory::namechord, which takes one note at a time, keeps the notes sorted in the first
 * six cells and names the chord they form. The first test derives its cases from the pattern table
 * and compares each result with what buildChord writes for the same type. A second table pins
 * single chords with their root, name and alternative. The rest cover how a note enters the cells:
 * repeated notes, a seventh note, duplicate cells and values outside the scale.
 */
#include "theory/chord_recognition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "entered_notes.h"
#include "theory/chord_patterns.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace {

using theory::NoteCells;
using theory::PitchClass;
using theory_test::emptyCells;
using theory_test::entered;

// Drops order and octave, so the builder's unreduced notes can be compared with the namer's sorted
// ones.
std::set<int> pitchClasses(const NoteCells& cells) {
    std::set<int> pcs;
    for (int i = 0; i < 6; ++i) {
        if (cells.num[i] != theory::kNoNote) pcs.insert(cells.num[i] % 12);
    }
    return pcs;
}

// The steps between neighbouring cells, n - 1 of them for n notes, which tell the inversions of a
// chord apart. C major, 0, 4, 7, gives 4 and 3; G major is sorted to 2, 7, 11 and gives 5 and 4.
// The first n cells must be filled.
std::vector<int> intervals(const NoteCells& cells, int n) {
    std::vector<int> steps;
    for (int i = 1; i < n; ++i) steps.push_back(cells.num[i] - cells.num[i - 1]);
    return steps;
}

// Every row is checked against the chord type it claims: on every root and in every mode, the
// type's notes are named by that row, building the type on the recognised root gives the same
// notes and alternative, and every pattern of the row is reached by some root.
TEST(ChordRecognition, EveryPatternRowNamesItsChordType) {
    for (int n = 2; n <= 6; ++n) {
        for (const theory::PatternRow& row : theory::patternRows(n)) {
            SCOPED_TRACE(std::string(row.name));
            // at() throws on a chord type outside the table, so a wrong number in a row fails the
            // test instead of reading past the end.
            const theory::ChordType& type = theory::kChordTypes.at(row.chordType);
            ASSERT_EQ(type.count, n);
            EXPECT_EQ(type.caption, row.name);
            // Collected over all modes and roots of one row, because different roots wrap around
            // the octave at different notes and so reach different patterns.
            std::set<std::vector<int>> reached;
            for (theory::SpellingMode mode = 0; mode < 4; ++mode) {
                for (int root = 0; root < 12; ++root) {
                    SCOPED_TRACE("root " + std::to_string(root) + ", mode " + std::to_string(mode));
                    std::vector<int> notes;
                    for (int i = 0; i < n; ++i) notes.push_back((root + type.offsets[i]) % 12);
                    const NoteCells cells = entered(notes, mode);
                    // The checks below compare roots and alternatives of this chord type, so a
                    // wrong name ends the test here.
                    ASSERT_EQ(cells.name, row.name);
                    reached.insert(intervals(cells, n));

                    NoteCells built = emptyCells();
                    // Built on the root the namer found, not on the one in the loop: a symmetric
                    // chord such as diminished may be named on another of its notes.
                    theory::buildChord(built, cells.num[6], row.chordType, mode);
                    EXPECT_EQ(pitchClasses(built), pitchClasses(cells));
                    if (row.name == "7-5") {
                        // The tritone above is a 7-5 chord too; its chord button has no
                        // alternative to compare with.
                        EXPECT_EQ(cells.num[7] % 12, (cells.num[6] + 6) % 12);
                        // C 7-5 is 0, 4, 6, 10 and F# 7-5 is 6, 10, 0, 4: the same four notes, a
                        // tritone apart.
                        EXPECT_EQ(cells.alternative, "7-5");
                    } else if (built.num[7] == theory::kNoNote) {
                        EXPECT_EQ(cells.num[7], theory::kNoNote);
                        // The namer writes a single blank for no alternative, where the builder
                        // leaves the text empty.
                        EXPECT_EQ(cells.alternative, " ");
                    } else {
                        // Either side may hold a root above 11, so both are reduced before they
                        // are compared.
                        EXPECT_EQ(cells.num[7] % 12, built.num[7] % 12);
                        EXPECT_EQ(cells.alternative, built.alternative);
                    }
                }
            }
            // A pattern with a negative rootCell is an unused place in the row. The others must
            // match the number of different step sequences seen, so a pattern that no root
            // produces is noticed.
            const auto used = std::count_if(row.patterns.begin(), row.patterns.end(),
                                            [](const auto& p) { return p.rootCell >= 0; });
            EXPECT_EQ(static_cast<long>(reached.size()), used) << "a pattern is never reached";
        }
    }
}

TEST(ChordRecognition, NamesTheListedChords) {
    struct Row {
        const char* label;
        std::vector<int> notes;  // in the order entered
        const char* root;
        const char* name;
        const char* altRoot;
        const char* alternative;
    };
    // The notes are sorted before they are matched, so the root need not come first: F and C
    // become 0, 5, and the step of 5 puts the root on the upper note, while the 7 in C and G puts
    // it on the lower. A blank root or alternative root is what notename gives for an empty cell,
    // and 12 counts as C.
    const Row rows[] = {
        {"C G", {0, 7}, "C", "5 (1st and 5th)", " ", " "},
        {"F C", {5, 0}, "F", "5 (1st and 5th)", " ", " "},
        {"E G C", {4, 7, 0}, "C", "major", " ", " "},
        {"E G B", {4, 7, 11}, "E", "minor", "G", "major 6th no 5"},
        {"C F G", {0, 5, 7}, "C", "sus (sus4 no 3)", "F", "sus 2"},
        {"C F Bb", {0, 5, 10}, "F", "sus (sus4 no 3)", "Bb", "sus 2"},
        {"C Eb Gb", {0, 3, 6}, "Eb", "minor 6th no 5", " ", " "},
        {"C E G B", {0, 4, 7, 11}, "C", "major 7th", "A", "minor 9th"},
        {"C E G A", {0, 4, 7, 9}, "A", "minor 7th", "C", "major 6th"},
        {"C Eb Gb A", {0, 3, 6, 9}, "C", "diminished", "Eb", ", Gb, & A dim."},
        {"C E G#", {0, 4, 8}, "C", "+ ( +5, aug. )", "E", "+ and Ab+"},
        {"C D E F G A", {0, 2, 4, 5, 7, 9}, "D", "minor 11th", " ", " "},
        {"C D E", {0, 2, 4}, " ", "cant find", " ", " "},
        {"12 is C", {12, 4, 7}, "C", "major", " ", " "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const NoteCells cells = entered(row.notes);
        EXPECT_EQ(theory::notename(cells.num[6], theory::kFlats), row.root);
        EXPECT_EQ(cells.name, row.name);
        EXPECT_EQ(theory::notename(cells.num[7], theory::kFlats), row.altRoot);
        EXPECT_EQ(cells.alternative, row.alternative);
    }
}

// Sorted, the notes are 3, 6, 10, 11, with the root B in the last cell. The alternative root lies
// nine semitones higher, 11 + 9 = 20, and is stored as it is; notename still reads it as G#.
TEST(ChordRecognition, ComputedAlternativeRootMayExceedEleven) {
    const NoteCells cells = entered({11, 3, 6, 10});  // B D# F# A#
    EXPECT_EQ(cells.num[0], 3);
    EXPECT_EQ(cells.num[3], 11);
    EXPECT_EQ(cells.num[6], 11);
    EXPECT_EQ(cells.name, "major 7th");
    EXPECT_EQ(cells.num[7], 20);
    EXPECT_EQ(theory::notename(cells.num[7], theory::kSharps), "G#");
}

TEST(ChordRecognition, AlternativeTextIsSpelledWhenNamed) {
    EXPECT_EQ(entered({0, 3, 6, 9}, theory::kSharps).alternative, ", F#, & A dim.");
    EXPECT_EQ(entered({0, 4, 8}, theory::kMix2).alternative, "+ and G#+");
}

// A single note is stored, but no chord is looked up: the old name stays and only the alternative
// is blanked.
TEST(ChordRecognition, OneNoteNamesNothing) {
    NoteCells cells = emptyCells();
    cells.name = "kept";
    theory::namechord(cells, 4, theory::kFlats);
    EXPECT_EQ(cells.num[0], 4);
    EXPECT_EQ(cells.num[6], theory::kNoNote);
    EXPECT_EQ(cells.name, "kept");
    EXPECT_EQ(cells.alternative, " ");
}

// Values up to 12 are notes, with 12 for C; 13 must leave the notes, the root cells and the name
// as they were. The name is changed after the copy so that a rewritten name would be noticed.
TEST(ChordRecognition, ThirteenDoesNothing) {
    NoteCells cells = entered({0, 4});
    const NoteCells before = cells;
    cells.name = "untouched";
    theory::namechord(cells, 13, theory::kFlats);
    EXPECT_EQ(cells.num, before.num);
    EXPECT_EQ(cells.name, "untouched");
}

// Entering a note that is already there neither removes nor doubles it, and the chord keeps its
// name and root.
TEST(ChordRecognition, RepeatedNoteIsNotAToggle) {
    NoteCells cells = entered({0, 4, 7});
    theory::namechord(cells, 4, theory::kFlats);
    const std::array<PitchClass, 6> notes = {0, 4, 7, 99, 99, 99};
    EXPECT_TRUE(std::equal(notes.begin(), notes.end(), cells.num.begin()));
    EXPECT_EQ(cells.name, "major");
    EXPECT_EQ(cells.num[6], 0);
}

// The six notes are entered from high to low and end up sorted. Adding 1 makes seven, 0, 1, 2, 4,
// 5, 7, 9, of which the 9 is dropped, although it was not the last one entered.
TEST(ChordRecognition, SeventhDistinctNoteDropsTheHighest) {
    NoteCells cells = entered({9, 7, 5, 4, 2, 0});
    theory::namechord(cells, 1, theory::kFlats);
    const std::array<PitchClass, 6> notes = {0, 1, 2, 4, 5, 7};
    EXPECT_TRUE(std::equal(notes.begin(), notes.end(), cells.num.begin()));
    EXPECT_EQ(cells.name, "cant find");
}

TEST(ChordRecognition, DuplicateCellsAreClearedBeforeANoteIsAdded) {
    NoteCells cells = emptyCells();
    cells.num[0] = 4;
    cells.num[1] = 4;  // readouts that name one note twice
    // The two cells with 4 count as one note, so adding 0 leaves 0, 4 and an empty third cell, not
    // 0, 4, 4. Two notes four semitones apart match no chord.
    theory::namechord(cells, 0, theory::kFlats);
    EXPECT_EQ(cells.num[0], 0);
    EXPECT_EQ(cells.num[1], 4);
    EXPECT_EQ(cells.num[2], theory::kNoNote);
    EXPECT_EQ(cells.name, "cant find");
}

}  // namespace
