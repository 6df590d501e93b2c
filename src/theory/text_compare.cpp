#include "theory/text_compare.h"

#include <algorithm>

namespace theory {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::size_t findnocase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (from > haystack.size()) return std::string_view::npos;
    const auto it = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from),
                                haystack.end(), needle.begin(), needle.end(),
                                [](char a, char b) { return lower(a) == lower(b); });
    if (it == haystack.end() && !needle.empty()) return std::string_view::npos;
    return static_cast<std::size_t>(it - haystack.begin());
}

}  // namespace theory
