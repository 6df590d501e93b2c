// The print margins, made of text so the fixed-pitch page keeps its columns: blank lines above
// the page and blanks before every line.
#pragma once

#include <string>
#include <string_view>

namespace print {

inline constexpr std::string_view kNoPrintData =
    "No data in print area to print, will abort. sorry";

// The page as printed: topmargin line feeds, then every line after leftmargin blanks. With a
// left margin the text's trailing blanks go (the margin after the last line feed among them);
// without one the page is kept as it is.
std::string applyMargins(std::string_view pagetext, int topmargin, int leftmargin);

}  // namespace print
