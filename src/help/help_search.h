// Searching the help viewer's plain text: a topic jump from the index list and Find with its wrap
// to the start. Positions count characters of the plain text; the caret goes after searchpos ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace help {

// Put in the search text when a match stands on the last character, so that the next Find
// starts again from the beginning.
inline constexpr std::string_view kEndMarker = "#end#";

struct HelpSearch {
    std::int32_t searchpos = 0;  // 1-based position of the last match's first character; 0 none
    std::string searchtext;      // the text last searched for, or kEndMarker
};

// Looks for searchtext, in any letter case, from the character after searchpos on; sets
// searchpos to the match (0 if none) and returns it as the caret position.
std::int32_t locate(std::string_view helpText, HelpSearch& search);

// Jumps to the heading of the topic whose caption equals caption exactly, searching from the
// second character. nullopt, with nothing changed, when no topic has that caption.
std::optional<std::int32_t> itemsearch(std::string_view helpText, std::string_view caption,
                                       HelpSearch& search);

// Find next for the find box's text, starting again from the beginning after the last match.
// nullopt, with the caret left where it is, when the find box is empty.
std::optional<std::int32_t> findcommand(std::string_view helpText, std::string_view findText,
                                        HelpSearch& search);

}  // namespace help
