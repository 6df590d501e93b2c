/*
 * Holds constant tables that tell a chord and its root from the gaps between its notes, and hands
 * out the table for a note count. The steps are relative, so one pattern serves all twelve roots;
 * which inversion fits depends on which chord note has the lowest number. The namer uses rootCell
 * and altCell as indexes into its own cells, which must be sorted upwards. C, F, A is 0, 5, 9:
 * steps 5 and 4 fit the major pattern whose rootCell 1 holds F.
 */
#include "theory/chord_patterns.h"

namespace theory {

namespace {

constexpr AltText kNone = AltText::none, kFixed = AltText::fixed;

// From one pattern to the next the lowest note moves an octave up: its step drops off in front and
// the gap closing the octave joins at the end. The major 11th steps 2 2 1 2 3 add up to 10, so 2
// closes the octave and 2 1 2 3 2 follows, with the root now in cell 5.
constexpr std::array<PatternRow, 4> kSixNotes = {{
    {"major 11th",
     8,
     kNone,
     "",
     -1,
     {{{{2, 2, 1, 2, 3}, 0},
       {{2, 1, 2, 3, 2}, 5},
       {{1, 2, 3, 2, 2}, 4},
       {{2, 3, 2, 2, 2}, 3},
       {{3, 2, 2, 2, 1}, 2},
       {{2, 2, 2, 1, 2}, 1}}}},
    {"minor 11th",
     16,
     kNone,
     "",
     -1,
     {{{{2, 1, 2, 2, 3}, 0},
       {{1, 2, 2, 3, 2}, 5},
       {{2, 2, 3, 2, 2}, 4},
       {{2, 3, 2, 2, 1}, 3},
       {{3, 2, 2, 1, 2}, 2},
       {{2, 2, 1, 2, 2}, 1}}}},
    {"major 13th",
     20,
     kNone,
     "",
     -1,
     {{{{2, 2, 3, 2, 1}, 0},
       {{2, 3, 2, 1, 2}, 5},
       {{3, 2, 1, 2, 2}, 4},
       {{2, 1, 2, 2, 2}, 3},
       {{1, 2, 2, 2, 3}, 2},
       {{2, 2, 2, 3, 2}, 1}}}},
    {"minor 13th",
     21,
     kNone,
     "",
     -1,
     {{{{2, 1, 4, 2, 1}, 0},
       {{1, 4, 2, 1, 2}, 5},
       {{4, 2, 1, 2, 2}, 4},
       {{2, 1, 2, 2, 1}, 3},
       {{1, 2, 2, 1, 4}, 2},
       {{2, 2, 1, 4, 2}, 1}}}},
}};

constexpr std::array<PatternRow, 3> kFiveNotes = {{
    {"major 9th",
     6,
     kNone,
     "",
     -1,
     {{{{2, 2, 3, 3}, 0},
       {{2, 3, 3, 2}, 4},
       {{3, 3, 2, 2}, 3},
       {{3, 2, 2, 2}, 2},
       {{2, 2, 2, 3}, 1}}}},
    {"minor 9th",
     15,
     kNone,
     "",
     -1,
     {{{{2, 1, 4, 3}, 0},
       {{1, 4, 3, 2}, 4},
       {{4, 3, 2, 2}, 3},
       {{3, 2, 2, 1}, 2},
       {{2, 2, 1, 4}, 1}}}},
    {"6th add 9",
     19,
     kNone,
     "",
     -1,
     {{{{2, 2, 3, 2}, 0},
       {{2, 3, 2, 3}, 4},
       {{3, 2, 3, 2}, 3},
       {{2, 3, 2, 2}, 2},
       {{3, 2, 2, 3}, 1}}}},
}};

// The diminished steps 3 3 3 recur from each of its notes, so one pattern is enough and the lowest
// note counts as the root. altShift serves an alternative root that is not among the notes: C
// major 7th is also a minor 9th on A, 9 above C.
constexpr std::array<PatternRow, 9> kFourNotes = {{
    {"diminished", 7, AltText::diminished, "", -1, {{{{3, 3, 3}, 0, 1}}}},
    {"7th", 3, kNone, "", -1, {{{{4, 3, 3}, 0}, {{3, 3, 2}, 3}, {{3, 2, 4}, 2}, {{2, 4, 3}, 1}}}},
    {"minor 7th",
     4,
     kFixed,
     "major 6th",
     -1,
     {{{{3, 4, 3}, 0, 1}, {{4, 3, 2}, 3, 0}, {{3, 2, 3}, 2, 3}, {{2, 3, 4}, 1, 2}}}},
    {"major 7th",
     5,
     kFixed,
     "minor 9th",
     9,
     {{{{4, 3, 4}, 0}, {{3, 4, 1}, 3}, {{4, 1, 4}, 2}, {{1, 4, 3}, 1}}}},
    {"minor 6th",
     10,
     kFixed,
     "major 9th",
     5,
     {{{{3, 4, 2}, 0}, {{4, 2, 3}, 3}, {{2, 3, 3}, 2}, {{3, 3, 4}, 1}}}},
    {"mmaj7th",
     12,
     kNone,
     "",
     -1,
     {{{{3, 4, 4}, 0}, {{4, 4, 1}, 3}, {{4, 1, 3}, 2}, {{1, 3, 4}, 1}}}},
    {"7 maj 5",
     18,
     kNone,
     "",
     -1,
     {{{{4, 4, 2}, 0}, {{4, 2, 2}, 3}, {{2, 2, 4}, 2}, {{2, 4, 4}, 1}}}},
    {"7-5", 17, kFixed, "7-5", -1, {{{{4, 2, 4}, 0, 2}, {{2, 4, 2}, 3, 1}}}},
    {"sus 4 (5 and 3)",
     25,
     kNone,
     "",
     -1,
     {{{{4, 1, 2}, 0}, {{1, 2, 5}, 3}, {{2, 5, 4}, 2}, {{5, 4, 1}, 1}}}},
}};

// A row with an alternative and altShift -1 needs an altCell in each pattern it uses, because the
// namer indexes the cells with it.
constexpr std::array<PatternRow, 7> kThreeNotes = {{
    {"major", 0, kNone, "", -1, {{{{4, 3}, 0}, {{3, 5}, 2}, {{5, 4}, 1}}}},
    {"minor", 1, kFixed, "major 6th no 5", -1, {{{{3, 4}, 0, 1}, {{4, 5}, 2, 0}, {{5, 3}, 1, 2}}}},
    {"+ ( +5, aug. )", 9, AltText::augmented, "", -1, {{{{4, 4}, 0, 1}}}},
    {"sus (sus4 no 3)",
     11,
     kFixed,
     "sus 2",
     -1,
     {{{{5, 2}, 0, 1}, {{2, 5}, 2, 0}, {{5, 5}, 1, 2}}}},
    {"-5", 13, kNone, "", -1, {{{{4, 2}, 0}, {{2, 6}, 2}, {{6, 4}, 1}}}},
    {"sus 4   (3 no 5)", 24, kNone, "", -1, {{{{4, 1}, 0}, {{1, 7}, 2}, {{7, 4}, 1}}}},
    {"minor 6th no 5", 27, kNone, "", -1, {{{{3, 6}, 0}, {{6, 3}, 2}, {{3, 3}, 1}}}},
}};

constexpr std::array<PatternRow, 1> kTwoNotes = {{
    {"5 (1st and 5th)", 23, kNone, "", -1, {{{{7}, 0}, {{5}, 1}}}},
}};

}  // namespace

std::span<const PatternRow> patternRows(int noteCount) {
    switch (noteCount) {
        case 2:
            return kTwoNotes;
        case 3:
            return kThreeNotes;
        case 4:
            return kFourNotes;
        case 5:
            return kFiveNotes;
        case 6:
            return kSixNotes;
        default:
            return {};
    }
}

}  // namespace theory
