/*
 * Derives folders from the /proc/self/exe link, so the working directory plays no part; a failed
 * read gives an empty path, which skips the folders built on it.
 */
#include "ui/program_place.h"

#include <system_error>

namespace ui {

std::filesystem::path programDirectory() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}

std::vector<std::string> installedDataDirectories() {
    std::vector<std::string> dirs{HARMOVEL_DATADIR};
    const std::filesystem::path here = programDirectory();
    if (!here.empty()) {
        const std::string moved = (here.parent_path() / "share" / "harmovel").string();
        // Run from /opt/x/bin this is /opt/x/share/harmovel, left out when it equals the built-in
        // directory.
        if (moved != dirs.front()) dirs.push_back(moved);
        dirs.push_back(here.string());
    }
    return dirs;
}

}  // namespace ui
