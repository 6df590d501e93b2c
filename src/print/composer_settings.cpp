/*
 * Works on plain numbers and text, without touching a window: callers read the boxes, then show
 * and store what comes back.
 */
#include "print/composer_settings.h"

#include <algorithm>
#include <array>

namespace print {

std::optional<int> charsize(int charsperline, int leftmargin) {
    if (charsperline == 0) return std::nullopt;
    // The total width of a printed line, margin and two spare columns included.
    const int width = charsperline + leftmargin + 2;
    struct Step {
        int over;
        int size;
    };
    static constexpr std::array<Step, 5> kSteps = {
        {{150, 5}, {106, 7}, {94, 9}, {83, 10}, {75, 11}}};
    // The steps run from widest to narrowest and the first match wins. For 72 characters and a
    // margin of 6 the width is 80: not over 83 but over 75, so the size is 11.
    for (const Step& s : kSteps) {
        if (width > s.over) return s.size;
    }
    return 12;
}

int getlinenumber(std::string_view page) {
    return static_cast<int>(std::count(page.begin(), page.end(), '\n'));
}

ArrowStep arrowDown(int value, ArrowLimits limits) {
    if (value > limits.lower) return {value - 1, ""};
    return {value, "sorry, cannot go lower than " + std::to_string(limits.lower)};
}

ArrowStep arrowUp(int value, ArrowLimits limits) {
    if (value < limits.upper) return {value + 1, ""};
    return {value, "sorry, cannot go higher than " + std::to_string(limits.upper)};
}

}  // namespace print
