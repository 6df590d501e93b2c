/*
 * Covers the two steps of a transposing row: moving its start by a semitone with wrapping, and
 * naming the fifteen semitones that follow from a start.
 */
#include "theory/transposer_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Transposer, ShiftWrapsAtTheRowEnds) {
    struct Row {
        theory::PitchClass start;
        int step;
        theory::PitchClass shifted;
    };
    // Starts run from 0 to 12, and both ends name C. Going up from 11 gives 12, but going down
    // from 1 gives 0; from either C a step leads on to 11 or 1, never to the other C.
    const Row rows[] = {
        {0, -1, 11}, {1, -1, 0}, {12, -1, 11}, {5, 1, 6}, {11, 1, 12}, {12, 1, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(theory::shiftStart(row.start, row.step), row.shifted)
            << row.start << (row.step < 0 ? " down" : " up");
    }
}

TEST(Transposer, RowNamesFifteenSemitonesFromItsStart) {
    struct Row {
        theory::PitchClass start;
        theory::SpellingMode mode;
        std::array<const char*, 15> cells;
    };
    // Fifteen cells are an octave and three more, so cells 12 to 14 repeat the names of cells 0 to
    // 2.
    const Row rows[] = {
        {0,
         theory::kFlats,
         {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C", "Db", "D"}},
        {11,
         theory::kFlats,
         {"B", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C", "Db"}},
        {12,
         theory::kSharps,
         {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C", "C#", "D"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("start " + std::to_string(row.start));
        const auto cells = theory::transposeRow(row.start, row.mode);
        for (std::size_t j = 0; j < cells.size(); ++j) EXPECT_EQ(cells[j], row.cells[j]) << j;
    }
}

}  // namespace
