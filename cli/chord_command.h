// The command line of harmovel-chord: GNU-style options anywhere on the line, the commands
// name, build and frets, and their exit status (0 named, 1 not named, 2 bad input). The words
// arrive as typed (UTF-8) and what it prints is UTF-8.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Runs the command for the arguments after the program's name, in that directory, writing
// what it prints to out and err.
int chordCommand(const std::vector<std::string>& args, const std::string& directory,
                 std::string& out, std::string& err);

// Whether the arguments ask for the batch mode: "-" as the only word.
bool isBatch(const std::vector<std::string>& args);

}  // namespace cli
