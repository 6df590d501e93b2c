/*
 * Pins down how numbers become fixed-width text fields and how such text is read back. Writing
 * aligns to the right, padding or cutting on the left, and a number without a minus gets a leading
 * blank as its sign position. Reading skips blanks, stops at the first character that cannot
 * continue the number, and holds large values at a limit.
 */
#include "theory/field_fit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(FieldFit, AddfieldPadsOrCutsOnTheLeft) {
    struct Row {
        const char* name;
        int width;
        std::int64_t value;
        const char* field;
    };
    // A cut keeps the rightmost characters: 123 in width 2 becomes "23", and -15 becomes "15",
    // losing its minus without any sign of failure.
    const Row rows[] = {
        {"sign position padded", 3, 72, " 72"},
        {"zero keeps its sign position", 2, 0, " 0"},
        {"three digits fill three", 3, 100, "100"},
        {"one digit padded to three", 3, 5, "  5"},
        {"two digits cut to one", 1, 12, "2"},
        {"font of 123 in two", 2, 123, "23"},
        {"minus fills the sign position", 2, -5, "-5"},
        {"minus cut off", 2, -15, "15"},
        {"minus padded", 3, -5, " -5"},
        {"no width", 0, 7, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from "ab" shows that the field is appended and that padding or cutting leaves
        // the earlier text alone.
        std::string out = "ab";
        theory::addfield(out, row.width, row.value);
        EXPECT_EQ(out, std::string("ab") + row.field);
    }
}

TEST(FieldFit, FitwidthWorksOnAnyText) {
    std::string text = "Open";
    theory::fitwidth(6, text);
    EXPECT_EQ(text, "  Open");
    theory::fitwidth(3, text);
    EXPECT_EQ(text, "pen");
    // A negative width acts like zero and empties the text.
    theory::fitwidth(-1, text);
    EXPECT_EQ(text, "");
}

TEST(FieldFit, SignednumberHasTheSignPosition) {
    EXPECT_EQ(theory::signedNumber(50), " 50");
    EXPECT_EQ(theory::signedNumber(0), " 0");
    EXPECT_EQ(theory::signedNumber(-3), "-3");
}

TEST(FieldFit, LeadingnumberIgnoresBlanks) {
    struct Row {
        const char* name;
        const char* text;
        std::int64_t value;
    };
    // Blanks are skipped even inside the number, so "1 2" reads as 12, while a second sign ends
    // it, so "5-3" reads as 5. The limits are symmetric, 2147483647 and its negative.
    const Row rows[] = {
        {"written field", " 72", 72},
        {"three digits", "100", 100},
        {"blanks only", "   ", 0},
        {"empty", "", 0},
        {"blanks between digits", "1 2", 12},
        {"minus", " -5", -5},
        {"blank after minus", "- 5", -5},
        {"plus", "+3", 3},
        {"sign alone", "-", 0},
        {"letter first", "x5", 0},
        {"letter after", "5x", 5},
        {"second sign ends it", "5-3", 5},
        {"semicolon", ";", 0},
        {"held at the limit", "99999999999999999999", 2147483647},
        {"held at the negative limit", "-99999999999999999999", -2147483647},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(theory::leadingNumber(row.text), row.value);
    }
}

}  // namespace
