// Scenario files are UTF-8; the program's files are single-byte Latin-1 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runner {

// Nothing when the text is no valid UTF-8 or holds a character beyond U+00FF.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);
std::string latin1ToUtf8(std::string_view latin1);

}  // namespace runner
