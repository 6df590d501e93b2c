// Comparing texts without regard to case: the keyboard marks and the help search find names and
// words in either case, Latin-1 accented letters included.
#pragma once

#include <cstddef>
#include <string_view>

namespace theory {

// The first position at or after `from` where `needle` stands in `haystack`, ignoring case;
// npos when it does not.
std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

inline bool containsNoCase(std::string_view haystack, std::string_view needle) {
    return findNoCase(haystack, needle) != std::string_view::npos;
}

}  // namespace theory
