// Scenario files are UTF-8; the program's files are single-byte Latin-1 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runner {

// Nothing when the text is no valid UTF-8 or holds a character beyond U+00FF.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);
std::string latin1ToUtf8(std::string_view latin1);

// A text from the program as a failure line shows it: UTF-8 stays, other bytes are Latin-1.
std::string displayText(std::string_view text);
// True when the program's text equals the scenario's, written in either encoding.
bool sameText(std::string_view scenarioText, std::string_view programText);

}  // namespace runner
