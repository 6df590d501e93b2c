// Started from its desktop entry (--home), the program works in the user's data directory, so a
// desktop user finds the data file and saved pages in one place and never starts without a data
// file: the directory is made on first use and seeded with the installed default data file.
#pragma once

#include <string>
#include <vector>

// $XDG_DATA_HOME/harmovel, by default ~/.local/share/harmovel; empty when neither is set.
std::string homeDirectory();

// Makes the directory, seeds it with the first harmovel.txt of the seed directories when it has
// no data file, and changes into it. False with a one-line reason when it cannot.
bool enterHomeDirectory(const std::string& directory,
                        const std::vector<std::string>& seedDirectories, std::string& why);
