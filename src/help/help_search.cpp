/*
 * Topic jumps and Find share one search position, so a Find after a jump goes on from that
 * heading. Both set the text to look for and leave the scan to locate, which moves the position. A
 * returned 0 means the text was not found, while nullopt means no search was made.
 */
#include "help/help_search.h"

#include <algorithm>

#include "help/help_topics.h"
#include "theory/text_compare.h"

namespace help {

namespace {

// 1-based position of needle in text at or after 1-based position start; 0 if none.
std::int32_t findFrom(std::string_view text, std::string_view needle, std::int32_t start) {
    if (needle.empty() || start < 1 || static_cast<std::size_t>(start) > text.size()) return 0;
    const std::size_t hit = theory::findNoCase(text, needle, static_cast<std::size_t>(start - 1));
    return hit == std::string_view::npos ? 0 : static_cast<std::int32_t>(hit) + 1;
}

}  // namespace

std::int32_t locate(std::string_view helpText, HelpSearch& search) {
    // Going on one past the match's first character, not past its end, also finds overlapping
    // matches: "aa" in "aaa" gives 1, then 2.
    search.searchpos = findFrom(helpText, search.searchtext, search.searchpos + 1);
    if (static_cast<std::size_t>(search.searchpos) == helpText.size()) {
        search.searchtext = kEndMarker;
    }
    return search.searchpos;
}

std::optional<std::int32_t> itemsearch(std::string_view helpText, std::string_view caption,
                                       HelpSearch& search) {
    const auto topic = std::find_if(kHelpTopics.begin(), kHelpTopics.end(),
                                    [&](const HelpTopic& t) { return t.caption == caption; });
    if (topic == kHelpTopics.end()) return std::nullopt;
    search.searchtext = topic->heading;
    search.searchpos = 1;  // so a heading on the very first character is passed over
    return locate(helpText, search);
}

std::optional<std::int32_t> findcommand(std::string_view helpText, std::string_view findText,
                                        HelpSearch& search) {
    if (static_cast<std::size_t>(search.searchpos) == helpText.size()) search.searchpos = 0;
    if (findText.empty()) return std::nullopt;
    search.searchtext = findText;
    locate(helpText, search);
    if (search.searchtext != kEndMarker && search.searchpos != 0) return search.searchpos;
    // A miss tries once more from the top: repeated Finds of "ab" in "abcab" give 1, 4, then 1
    // again.
    search.searchpos = 0;
    search.searchtext = findText;
    return locate(helpText, search);
}

}  // namespace help
