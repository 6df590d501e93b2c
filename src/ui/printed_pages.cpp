/*
 * Prepares fixed-pitch text for paper: printedLines splits it and expands tabs, printedSheets
 * groups those lines into rows and deals them out, and widestLine gives fittedFontSize the width
 * to shrink the font for. The later steps count one character as one column and only spaces as
 * blank, so they need lines without tabs.
 */
#include "ui/printed_pages.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// A stretch of the text: a row of lines, or the run of blank lines before it.
struct Stretch {
    std::size_t begin = 0, end = 0;
    std::size_t size() const { return end - begin; }
};

}  // namespace

std::vector<std::string> printedLines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string line;
    // Runs one step past the end, so that a last line without a line feed is stored too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A final line feed opens no further line: "a\n" gives one line, "a\n\n" gives two.
            if (i < text.size() || !line.empty()) lines.push_back(std::move(line));
            line.clear();
        } else if (text[i] == '\t') {
            // At column 3 a tab adds 5 blanks, at column 8 a full 8.
            line.append(8 - line.size() % 8, ' ');
        } else {
            line += text[i];
        }
    }
    return lines;
}

std::vector<std::vector<std::string>> printedSheets(const std::vector<std::string>& lines,
                                                    int linesPerSheet) {
    // At least one line, or perSheet - 1 below would wrap around.
    const std::size_t perSheet = static_cast<std::size_t>(std::max(linesPerSheet, 1));
    std::size_t top = 0;
    while (top < lines.size() && blank(lines[top])) ++top;
    // A margin that leaves no room for text is cut to leave one line.
    const std::size_t margin = std::min(top, perSheet - 1);
    const std::size_t room = perSheet - margin;

    // Rows, each with the run of blank lines that separates it from the row before.
    std::vector<std::pair<Stretch, Stretch>> rows;
    std::size_t i = top;
    while (i < lines.size()) {
        Stretch gap{i, i};
        while (gap.end < lines.size() && blank(lines[gap.end])) ++gap.end;
        Stretch row{gap.end, gap.end};
        while (row.end < lines.size()) {
            std::size_t run = row.end;
            while (run < lines.size() && blank(lines[run])) ++run;
            // One blank line stays inside a row, two end it: "a", "", "b", "", "", "c" gives the
            // rows 0 to 2 and 5. Blank lines that reach the end of the text close the row even
            // when there is just one.
            if (run - row.end >= 2 || run == lines.size()) break;
            row.end = run + 1;
        }
        if (row.size() == 0) {  // the blank lines at the end of the text
            rows.push_back({gap, row});
            break;
        }
        rows.push_back({gap, row});
        i = row.end;
    }

    std::vector<std::vector<std::string>> sheets;
    std::size_t used = room;  // no sheet yet
    auto newSheet = [&] {
        // The margin lines are not counted in used, which is measured against room alone.
        sheets.emplace_back(margin, std::string());
        used = 0;
    };
    auto put = [&](std::size_t line) {
        // A sheet is opened only when another line needs it, so text that exactly fills a sheet
        // leaves no empty one behind.
        if (used == room) newSheet();
        sheets.back().push_back(lines[line]);
        ++used;
    };
    for (const auto& [gap, row] : rows) {
        const bool first = sheets.empty();
        if (first) newSheet();
        if (row.size() == 0) {  // trailing blank lines: kept while they fit
            for (std::size_t k = gap.begin; k < gap.end && used < room; ++k) put(k);
            continue;
        }
        // With room 10 and 6 lines used, a gap of 2 and a row of 2 still fit; a row of 3 makes 11
        // and starts a new sheet without its gap.
        const bool fits = used + gap.size() + row.size() <= room;
        if (fits || first) {
            for (std::size_t k = gap.begin; k < gap.end && used < room; ++k) put(k);
        } else if (row.size() <= room || used > 0) {
            newSheet();
        }
        // A row taller than room is broken by put() itself: with room 10, 23 lines go out as 10,
        // 10 and 3.
        for (std::size_t k = row.begin; k < row.end; ++k) put(k);
    }
    return sheets;
}

std::size_t widestLine(const std::vector<std::string>& lines) {
    std::size_t widest = 0;
    for (const std::string& line : lines) {
        std::size_t end = line.find_last_not_of(' ');
        // Trailing blanks do not widen a line, and a line of blanks alone counts as 0.
        widest = std::max(widest, end == std::string::npos ? 0 : end + 1);
    }
    return widest;
}

double fittedFontSize(double fontSize, std::size_t widest, std::size_t columns) {
    if (widest <= columns || widest == 0) return fontSize;
    const double fitted = fontSize * static_cast<double>(columns) / static_cast<double>(widest);
    // Rounded down, since rounding up could make the line too wide again: 10 points with 90
    // characters where 80 fit gives 8.88, so 8.8. The lower bound keeps the size above zero.
    return std::max(std::floor(fitted * 10.0) / 10.0, 0.1);
}

}  // namespace ui
