// harmovel-chord shapes ROOT TYPE: the playable shapes of a chord on the instrument chosen, one
// per line, easiest first, or as ChordPro define lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The status of the shapes command when the arguments name it (0 shapes found, 1 none, 2 bad
// input); nothing when they name another command.
std::optional<int> shapescommand(const std::vector<std::string>& args, const std::string& directory,
                                 std::string& out, std::string& err);

}  // namespace cli
