// The help viewer's topic index: each caption of the index list with the heading that choosing it
// looks for in the help text. Several captions lead to one heading.
#pragma once

#include <array>
#include <string_view>

namespace help {

struct HelpTopic {
    std::string_view caption;  // as the index list shows it
    std::string_view heading;  // searched for in the help text, in any letter case
};

inline constexpr int kTopicCount = 82;
// In index-list order. Three headings end in a blank that belongs to the search.
extern const std::array<HelpTopic, kTopicCount> kHelpTopics;

}  // namespace help
