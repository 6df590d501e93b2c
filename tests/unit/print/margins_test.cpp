/*
 * Checks how applyMargins puts line feeds above a page and blanks before its lines.
 */
#include "print/margins.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Margins, BlankLinesAboveAndBlanksBeforeEveryLine) {
    // With a left margin, blanks at the very end of the page are cut back to the last text or line
    // feed, but one character always stays. Blanks before an inner line feed are kept.
    const struct {
        const char* name;
        const char* page;
        int top, left;
        const char* printed;
    } rows[] = {
        {"defaults", "ab\ncd\n", 3, 6, "\n\n\n      ab\n      cd\n"},
        {"no left margin keeps trailing blanks", "ab\ncd  ", 3, 0, "\n\n\nab\ncd  "},
        {"a last line's blanks go with the margin", "ab\ncd  \n  ", 0, 2, "  ab\n  cd  \n"},
        {"and so do a last line's own", "ab\ncd  ", 1, 2, "\n  ab\n  cd"},
        {"no margins", "ab\n", 0, 0, "ab\n"},
        {"a page of blanks keeps one", "  ", 0, 3, " "},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(print::applyMargins(r.page, r.top, r.left), r.printed) << r.name;
    }
}

}  // namespace
