// The program holds its texts as single-byte Latin-1; scenario files and the terminal speak UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace theory {

// Nothing when the text is no valid UTF-8 or holds a character beyond U+00FF.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);
std::string latin1ToUtf8(std::string_view latin1);
// A path (the system's UTF-8 bytes) as the program's text shows it: a character beyond U+00FF
// as "?", a byte that is no UTF-8 as the Latin-1 character it would be.
std::string pathForDisplay(std::string_view path);

}  // namespace theory
