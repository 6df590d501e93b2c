/*
 * Checks the conversions between pitch-class numbers and note names, and the respelling and
 * raising of names, under each spelling mode. The mode decides for each of the five black keys
 * whether it is written sharp or flat. Names match as whole texts; what does not match is left
 * unchanged by noteflat and noteup, and becomes 99 in nametonum.
 */
#include "theory/note_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using theory::PitchClass;
using theory::SpellingMode;

// Mode values beyond 0..3 can come from data files; they spell like Mix2.
constexpr std::array<SpellingMode, 6> kModes = {0, 1, 2, 3, 4, 255};

TEST(NoteNames, EveryPitchClassRoundTripsInEveryMode) {
    for (SpellingMode mode : kModes) {
        for (PitchClass pc = 0; pc < 12; ++pc) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", pitch class " + std::to_string(pc));
            // A copy, because numtoname takes its number by reference and may rewrite it, which
            // would disturb the loop counter.
            PitchClass num = pc;
            EXPECT_EQ(theory::nametonum(theory::numtoname(num, mode)), pc);
            EXPECT_EQ(num, pc);
        }
    }
}

TEST(NoteNames, NoteflatSpellsEveryBlackKeyByMode) {
    struct Row {
        SpellingMode mode;
        std::array<const char*, 5> names;  // C#/Db, D#/Eb, F#/Gb, G#/Ab, A#/Bb
    };
    // Sharps increase from Flats (none) through Mix1 (C#, F#) and Mix2 (also G#) to Sharps (all
    // five).
    const Row rows[] = {
        {theory::kFlats, {"Db", "Eb", "Gb", "Ab", "Bb"}},
        {theory::kMix1, {"C#", "Eb", "F#", "Ab", "Bb"}},
        {theory::kMix2, {"C#", "Eb", "F#", "G#", "Bb"}},
        {theory::kSharps, {"C#", "D#", "F#", "G#", "A#"}},
        {4, {"C#", "Eb", "F#", "G#", "Bb"}},
        {255, {"C#", "Eb", "F#", "G#", "Bb"}},
    };
    const std::array<std::array<const char*, 2>, 5> keys = {
        {{"C#", "Db"}, {"D#", "Eb"}, {"F#", "Gb"}, {"G#", "Ab"}, {"A#", "Bb"}}};
    for (const Row& row : rows) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // Both spellings go in, so respelling is tested from sharp to flat and from flat to
            // sharp.
            for (const char* input : keys[k]) {
                SCOPED_TRACE("mode " + std::to_string(row.mode) + ", " + input);
                std::string note = input;
                theory::noteflat(note, row.mode);
                EXPECT_EQ(note, row.names[k]);
                theory::noteflat(note, row.mode);
                EXPECT_EQ(note, row.names[k]) << "applied twice";
            }
        }
    }
}

TEST(NoteNames, NoteflatLeavesOtherTextAlone) {
    // Lower-case "db" and "A# " with its trailing blank are no exact names, so they stay as they
    // are.
    for (const char* text : {"C", "E", "B", " ", "", "C# Db", "db", "E#", "Cb", "A# "}) {
        std::string note = text;
        theory::noteflat(note, theory::kFlats);
        EXPECT_EQ(note, text);
    }
}

TEST(NoteNames, NumtonameBringsTheNumberIntoRange) {
    struct Row {
        PitchClass in;
        SpellingMode mode;
        const char* name;
        PitchClass out;
    };
    // Numbers from 0 to 24 are kept, and 99 means no note. Larger ones drop by twelves until they
    // are at most 24, so 25 becomes 13, not 1, and 98 becomes 14. Negative ones rise by twelves:
    // -1 becomes 11.
    const Row rows[] = {
        {99, theory::kSharps, " ", 99},  {12, theory::kFlats, "C", 12},
        {24, theory::kFlats, "C", 24},   {23, theory::kFlats, "B", 23},
        {25, theory::kSharps, "C#", 13}, {25, theory::kFlats, "Db", 13},
        {-1, theory::kFlats, "B", 11},   {-12, theory::kFlats, "C", 0},
        {37, theory::kMix1, "C#", 13},   {98, theory::kFlats, "D", 14},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.in) + " in mode " + std::to_string(row.mode));
        PitchClass num = row.in;
        EXPECT_EQ(theory::numtoname(num, row.mode), row.name);
        EXPECT_EQ(num, row.out);
        // Gives the same name as numtoname, but without handing back the adjusted number.
        EXPECT_EQ(theory::notename(row.in, row.mode), row.name);
    }
}

TEST(NoteNames, NametonumTakesOnlyExactNames) {
    struct Row {
        const char* name;
        PitchClass num;
    };
    // The letter may be in either case, but the flat sign must be a small b: "db" is 1, while "DB"
    // and "cB" are 99. E# and Cb are not known as names for F and B.
    const Row rows[] = {
        {"C", 0},   {"c", 0},   {"db", 1},  {"C#", 1},  {"c#", 1},     {"Eb", 3},
        {"eb", 3},  {"gb", 6},  {"ab", 8},  {"G#", 8},  {"bb", 10},    {"a#", 10},
        {"B", 11},  {"b", 11},  {"DB", 99}, {"cB", 99}, {"C# Db", 99}, {" C", 99},
        {"C ", 99}, {"E#", 99}, {"Cb", 99}, {"H", 99},  {" ", 99},     {"", 99},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(theory::nametonum(row.name), row.num) << '"' << row.name << '"';
    }
}

TEST(NoteNames, NoteupStepsOneSemitoneUnderTheMode) {
    struct Row {
        const char* from;
        const char* flats;
        const char* sharps;
    };
    // B steps round to C. Lower-case "c" and "db" do not move, although nametonum accepts them.
    const Row rows[] = {
        {"C", "Db", "C#"},
        {"C#", "D", "D"},
        {"Db", "D", "D"},
        {"D", "Eb", "D#"},
        {"D#", "E", "E"},
        {"Eb", "E", "E"},
        {"E", "F", "F"},
        {"F", "Gb", "F#"},
        {"F#", "G", "G"},
        {"Gb", "G", "G"},
        {"G", "Ab", "G#"},
        {"G#", "A", "A"},
        {"Ab", "A", "A"},
        {"A", "Bb", "A#"},
        {"A#", "B", "B"},
        {"Bb", "B", "B"},
        {"B", "C", "C"},
        {"x", "x", "x"},
        {"c", "c", "c"},
        {"db", "db", "db"},
        {" ", " ", " "},
        {"", "", ""},
        {"C# Db", "C# Db", "C# Db"},
    };
    for (const Row& row : rows) {
        // Two copies, as noteup overwrites the text it is given.
        std::string flat = row.from, sharp = row.from;
        theory::noteup(flat, theory::kFlats);
        theory::noteup(sharp, theory::kSharps);
        EXPECT_EQ(flat, row.flats) << '"' << row.from << "\" under Flats";
        EXPECT_EQ(sharp, row.sharps) << '"' << row.from << "\" under Sharps";
    }
    // The key above G is the one black key that Mix1 and Mix2 spell differently, so it tells
    // whether noteup honours the mode.
    std::string g = "G";
    theory::noteup(g, theory::kMix1);
    EXPECT_EQ(g, "Ab");
    g = "G";
    theory::noteup(g, theory::kMix2);
    EXPECT_EQ(g, "G#");
}

}  // namespace
