// Text typed on the command line, in the terminal's UTF-8: as the program takes it, and as a
// message quotes it back.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The program's Latin-1 text for what was typed, with the sharp and flat signs as '#' and 'b';
// text beyond Latin-1 (or no UTF-8 at all) is kept as typed, so that it matches nothing.
std::string programText(std::string_view typed);

// 'typed' in single quotes as it was typed, with a line feed or carriage return shown as \n or
// \r so that the message stays one line.
std::string quoted(std::string_view typed);

}  // namespace cli
