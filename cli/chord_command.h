// The command line of harmovel-chord: GNU-style options anywhere on the line, the commands
// name, build and frets, and their exit status (0 named, 1 not named, 2 bad input).
#pragma once

#include <string>
#include <vector>

namespace cli {

// Runs the command for the arguments after the program's name, in that directory, writing
// what it prints to out and err (Latin-1 text, as the window shows it).
int chordcommand(const std::vector<std::string>& args, const std::string& directory,
                 std::string& out, std::string& err);

}  // namespace cli
