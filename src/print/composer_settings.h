// The print composer's arithmetic: the font size that fits a line of characters, the line
// counter, and the arrow buttons' steps within their limits, shared with the print dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace print {

inline constexpr std::string_view kFontHelp =
    "Adjust to suit but ensure no 'word wrap'\n(long text that overlaps the next line).\n\n"
    "Note that this font size may be adjusted\nAutomatically if 'characters per line'\n"
    "is changed.";
inline constexpr std::string_view kPrintVariablesWrong =
    "one of the print variables is set wrong\nPlease ensure that numbers are set to\n"
    "reasonable numbers only";

// The font size at which a line of charsperline characters and the left margin still fits the
// page; nullopt for 0 characters, which leaves the size as it is.
std::optional<int> charsize(int charsperline, int leftmargin);

// The number of line feeds in the page: a last line without one is not counted.
int getlinenumber(std::string_view page);

// The limits of one arrow-button pair.
struct ArrowLimits {
    int lower;
    int upper;
};
inline constexpr ArrowLimits kCharsPerLineLimits{40, 145};
inline constexpr ArrowLimits kChordSpacingLimits{1, 20};
inline constexpr ArrowLimits kFontSizeLimits{5, 14};
inline constexpr ArrowLimits kMarginLimits{0, 30};

// One press of "<" (down) or ">" (up): the new value, or the refusal at the limit (the value
// then stays). A value beyond a limit, from a settings file, is refused only toward that limit.
struct ArrowStep {
    int value;
    std::string refusal;  // empty when the value moved
};
ArrowStep arrowDown(int value, ArrowLimits limits);
ArrowStep arrowUp(int value, ArrowLimits limits);

}  // namespace print
