// How a page of fixed-pitch text goes onto sheets of paper: the lines of each sheet, and the font
// size at which the widest line fits across the paper. The printing itself is the port's; this
// is the arithmetic, without the toolkit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The text's lines, a line end being a line feed or CR LF, with tabs made blanks to the next
// column of eight, so that one character is one column.
std::vector<std::string> printedLines(std::string_view text);

// The lines on each sheet of paper that holds linesPerSheet lines. The blank lines above the
// text (its top margin) go above every sheet. A chord row (the lines between two runs of two or
// more blank lines) stays whole on one sheet: the sheet is broken before a row that does not
// fit on its rest, and the blank lines at the break are left out. Only a row taller than a whole
// sheet is broken where the sheet is full.
std::vector<std::vector<std::string>> printedSheets(const std::vector<std::string>& lines,
                                                    int linesPerSheet);

// The number of characters in the widest line.
std::size_t widestLine(const std::vector<std::string>& lines);

// The font size, in tenths of a point below fontSize, at which a line of widest characters fits
// where columns of them fit at fontSize; fontSize itself when it fits already.
double fittedFontSize(double fontSize, std::size_t widest, std::size_t columns);

}  // namespace ui
