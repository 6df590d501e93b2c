/*
 * Pins down the arithmetic behind the page settings with plain values in and out and no camera
 * state. It covers the font size that suits a line width, the count of lines in a page text, and a
 * single press of an arrow, which gives back both the new value and the message for a refused
 * step.
 */
#include "print/composer_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ComposerSettings, FontSizeFollowsTheWholeLineWidth) {
    // The w in the names is chars + margin + 2: 75 + 6 + 2 = 83 still gets size 11, and one
    // character more gets 10. The cases sit on both sides of the steps after 83, 94, 106 and 150,
    // and the step after 106 goes from 9 straight to 7. Zero characters give no size at all, which
    // differs from a size of 0.
    const struct {
        const char* name;
        int chars, margin;
        std::optional<int> size;
    } rows[] = {
        {"defaults", 72, 6, 11},  {"w 83", 75, 6, 11},
        {"w 84", 76, 6, 10},      {"w 94", 86, 6, 10},
        {"w 95", 87, 6, 9},       {"w 106", 98, 6, 9},
        {"w 107", 99, 6, 7},      {"w 148", 140, 6, 7},
        {"w 150", 142, 6, 7},     {"w 151", 143, 6, 5},
        {"widest", 145, 6, 5},    {"w 75 at the narrowest", 40, 33, 12},
        {"no margin", 40, 0, 12}, {"no characters leave the size", 0, 6, std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(print::charsize(r.chars, r.margin), r.size) << r.name;
}

TEST(ComposerSettings, LinesWrittenCountsLineFeedsOnly) {
    EXPECT_EQ(print::getlinenumber(""), 0);
    EXPECT_EQ(print::getlinenumber("header"), 0);
    // The carriage return adds nothing, and the last line is not counted because no line feed ends
    // it.
    EXPECT_EQ(print::getlinenumber("a\r\nb\nc"), 2);
}

TEST(ComposerSettings, ArrowsStopAtTheirLimits) {
    // Each arrow looks only at its own end of the range. A value of 30, under the lowest 40, is
    // refused on the way down and stays 30 instead of being pulled to 40, yet goes up to 31
    // without a message. An empty refusal means the step was made.
    const struct {
        const char* name;
        print::ArrowLimits limits;
        int value;
        bool up;
        int result;
        const char* refusal;
    } rows[] = {
        {"chars down", print::kCharsPerLineLimits, 72, false, 71, ""},
        {"chars at lowest", print::kCharsPerLineLimits, 40, false, 40,
         "sorry, cannot go lower than 40"},
        {"chars at highest", print::kCharsPerLineLimits, 145, true, 145,
         "sorry, cannot go higher than 145"},
        {"chars below the range, down", print::kCharsPerLineLimits, 30, false, 30,
         "sorry, cannot go lower than 40"},
        {"chars below the range, up", print::kCharsPerLineLimits, 30, true, 31, ""},
        {"spacing at lowest", print::kChordSpacingLimits, 1, false, 1,
         "sorry, cannot go lower than 1"},
        {"spacing at highest", print::kChordSpacingLimits, 20, true, 20,
         "sorry, cannot go higher than 20"},
        {"font at lowest", print::kFontSizeLimits, 5, false, 5, "sorry, cannot go lower than 5"},
        {"font at highest", print::kFontSizeLimits, 14, true, 14,
         "sorry, cannot go higher than 14"},
        {"font up", print::kFontSizeLimits, 13, true, 14, ""},
        {"margin at lowest", print::kMarginLimits, 0, false, 0, "sorry, cannot go lower than 0"},
        {"margin at highest", print::kMarginLimits, 30, true, 30,
         "sorry, cannot go higher than 30"},
        {"margin up from none", print::kMarginLimits, 0, true, 1, ""},
    };
    for (const auto& r : rows) {
        const auto step =
            r.up ? print::arrowUp(r.value, r.limits) : print::arrowDown(r.value, r.limits);
        EXPECT_EQ(step.value, r.result) << r.name;
        EXPECT_EQ(step.refusal, r.refusal) << r.name;
    }
}

}  // namespace
