/*
 * Tests how text becomes printed sheets: splitting it into lines, dividing the lines among sheets,
 * and shrinking the font until the widest line fits. Small builders assemble chord rows, gaps, a
 * header and a top margin, and the expected sheets are put together from the same pieces.
 */
#include "ui/printed_pages.h"

#include <gtest/gtest.h>

namespace {

using Sheets = std::vector<std::vector<std::string>>;

// A chord row as the composer writes it: the names, a blank line, the notes, an empty line and
// the diagram lines; rows are separated by two empty lines.
std::vector<std::string> row(const std::string& name, int diagramLines) {
    // A row has four lines plus its diagram, so 3 diagram lines make 7 and 12 make 16. The name
    // and number in each diagram line make a misplaced one show up.
    std::vector<std::string> lines{name, "   ", "C E G", ""};
    for (int i = 0; i < diagramLines; ++i) lines.push_back(name + " *|-|" + std::to_string(i));
    return lines;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const std::vector<std::string> kGap{"", ""};
// Leading blank lines of the text count as its top margin, which is repeated on later sheets; a
// text that starts with the header gets none.
const std::vector<std::string> kMargin{"", "", ""};
const std::vector<std::string> kHeader{"Chords:  GUITAR"};

TEST(PrintedSheets, KeepsRowsWholeAndTheTopMarginOnEverySheet) {
    const auto a = row("A", 3), b = row("B", 3), c = row("C", 12);
    // With 22 lines per sheet, 13 used plus a gap of 2 and a row of 7 fit exactly. With 16 they do
    // not, so row B moves on and the gap before it is dropped rather than printed under the
    // margin.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int perSheet;
        Sheets sheets;
    } cases[] = {
        {"all on one sheet",
         join({kMargin, kHeader, kGap, a, kGap, b}),
         30,
         {join({kMargin, kHeader, kGap, a, kGap, b})}},
        // 3 + 1 + 2 + 7 = 13 lines used; the gap and row B need 9 more of the 16.
        {"a row that does not fit starts the next sheet, under the margin",
         join({kMargin, kHeader, kGap, a, kGap, b}),
         16,
         {join({kMargin, kHeader, kGap, a}), join({kMargin, b})}},
        {"a row that just fits stays",
         join({kMargin, kHeader, kGap, a, kGap, b}),
         22,
         {join({kMargin, kHeader, kGap, a, kGap, b})}},
        {"no margin, none added",
         join({kHeader, kGap, a, kGap, b}),
         12,
         {join({kHeader, kGap, a}), b}},
        // Row C has 16 lines, more than the 10 a sheet holds under the margin.
        {"a row taller than a sheet starts a sheet and breaks where it is full",
         join({kMargin, a, kGap, c}),
         13,
         {join({kMargin, a}), join({kMargin, {c.begin(), c.begin() + 10}}),
          join({kMargin, {c.begin() + 10, c.end()}})}},
        {"trailing blank lines are kept while they fit and dropped at the break",
         join({a, {"", "", "", ""}}),
         9,
         {join({a, {"", ""}})}},
        {"a margin as tall as the sheet leaves one line",
         join({kMargin, {"x", "y"}}),
         3,
         {{"", "", "x"}, {"", "", "y"}}},
        {"no text, no sheet", {}, 10, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::printedSheets(c.lines, c.perSheet), c.sheets) << c.name;
}

TEST(PrintedLines, SplitsLinesAndMakesTabsColumns) {
    // A tab fills up to the next multiple of eight: x lands in column 8, yz in column 16, and the
    // last tab pads to 24. A final line end does not add an empty line.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"line feeds", "a\nb\n", {"a", "b"}},
        {"CR LF and a last line without an end", "a\r\n\r\nb", {"a", "", "b"}},
        {"tabs to the next column of eight", "\tx\tyz\t", {"        x       yz      "}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::printedLines(c.text), c.lines) << c.name;
}

TEST(FittedFontSize, ShrinksOnlyAWidestLineThatDoesNotFit) {
    // The size shrinks by columns over widest and is cut down to a tenth: 7 * 131 / 142 is about
    // 6.46 and gives 6.4, as rounding up would make the line too wide again. An empty page, with
    // both counts zero, keeps its size.
    const struct {
        const char* name;
        double size;
        std::size_t widest, columns;
        double fitted;
    } cases[] = {
        {"fits", 11, 75, 80, 11},
        {"just fits", 11, 80, 80, 11},
        {"142 where 131 fit at 7", 7, 142, 131, 6.4},
        {"half as wide", 14, 200, 100, 7},
        {"an empty page", 10, 0, 0, 10},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ui::fittedFontSize(c.size, c.widest, c.columns), c.fitted) << c.name;
    // Trailing blanks do not count: the widths are 2, 3 and 0, so the result is 3.
    EXPECT_EQ(ui::widestLine({"ab  ", "abc", "      "}), 3u);
}

}  // namespace
