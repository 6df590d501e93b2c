#include "theory/text_compare.h"

#include <algorithm>

namespace theory {

namespace {

// Latin-1 capitals: A-Z and the accented ones from 0xC0 to 0xDE, but not the multiplication sign.
char lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

}  // namespace

std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (from > haystack.size()) return std::string_view::npos;
    const auto it = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from),
                                haystack.end(), needle.begin(), needle.end(),
                                [](char a, char b) { return lower(a) == lower(b); });
    if (it == haystack.end() && !needle.empty()) return std::string_view::npos;
    return static_cast<std::size_t>(it - haystack.begin());
}

}  // namespace theory
