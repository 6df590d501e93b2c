// Where the running program keeps its own files: its folder, its modules and its installed data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ui {

// The folder of the running program's executable, or "" when it cannot be told.
std::filesystem::path programDirectory();

// The folders that may hold the program's installed data (the help, the seed data file, the
// icon), in the order to look: the data directory it was built for, the same place under the
// folder it runs from (an installed tree moved elsewhere), and the program's own folder (the
// build tree).
std::vector<std::string> installedDataDirectories();

}  // namespace ui
