/*
 * Checks the one-character codes for the twelve semitones, 0 to 9 and then A and B, against the
 * note names in both directions.
 */
#include "theory/note_codes.h"

#include <gtest/gtest.h>

namespace theory {
namespace {

TEST(NoteCodes, EveryNoteBothWays) {
    struct Row {
        char code;
        const char* sharp;
        const char* flat;  // the name under the Flats policy
    };
    const Row rows[] = {
        {'0', "C", "C"},   {'1', "C#", "Db"}, {'2', "D", "D"},   {'3', "D#", "Eb"},
        {'4', "E", "E"},   {'5', "F", "F"},   {'6', "F#", "Gb"}, {'7', "G", "G"},
        {'8', "G#", "Ab"}, {'9', "A", "A"},   {'A', "A#", "Bb"}, {'B', "B", "B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sharp);
        EXPECT_EQ(getnotename(row.code, theory::kSharps), row.sharp);
        EXPECT_EQ(getnotename(row.code, theory::kFlats), row.flat);
        // Both spellings give one code, so a code does not remember whether C# or Db was entered.
        EXPECT_EQ(getnotedata(row.sharp), row.code);
        EXPECT_EQ(getnotedata(row.flat), row.code);
    }
}

TEST(NoteCodes, AnythingElseIsAQuestionMark) {
    for (const char* name : {"c", "db", "", " ", "?", "H", "C# Db", "Cb", "E#"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(getnotedata(name), '?');
    }
    // Codes and note letters overlap: 'A' is the code for A#, while the note A has code '9', and
    // 'C' is no code at all.
    for (char code : {'?', 'a', 'b', 'C', ' ', '\0', ';'}) EXPECT_EQ(getnotename(code, 0), "?");
}

}  // namespace
}  // namespace theory
