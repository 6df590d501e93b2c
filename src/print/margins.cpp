/*
 * Builds the margins from blanks and line feeds, leaving the given page unchanged.
 */
#include "print/margins.h"

namespace print {

std::string applyMargins(std::string_view pagetext, int topmargin, int leftmargin) {
    std::string out;
    if (leftmargin > 0) {
        const std::string pad(leftmargin, ' ');
        out = pad;
        for (char c : pagetext) {
            out += c;
            if (c == '\n') out += pad;
        }
        while (out.size() >= 2 && out.back() == ' ') out.pop_back();
    } else {
        out = pagetext;
    }
    // Added after the left margin, so these lines stay free of blanks.
    if (topmargin > 0) out.insert(0, static_cast<std::size_t>(topmargin), '\n');
    return out;
}

}  // namespace print
