/*
 * Picks the user's data directory from the environment and makes it the working directory.
 * homeDirectory returns an empty path when it finds none, and enterHomeDirectory turns that into a
 * failure. One error_code runs through making, seeding and entering the directory, so the first
 * failure skips the later steps and supplies the message.
 */
#include "home_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string homeDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as the XDG base directory specification asks.
    if (data != nullptr && *data == '/') return std::string(data) + "/harmovel";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') return std::string(home) + "/.local/share/harmovel";
    return {};
}

bool enterHomeDirectory(const std::string& directory,
                        const std::vector<std::string>& seedDirectories, std::string& why) {
    if (directory.empty()) {
        why = "neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    std::error_code error;
    fs::create_directories(directory, error);
    if (!error) {
        const fs::path data = fs::path(directory) / "harmovel.txt";
        // The first seed found; none is no failure: the program then says that the data file is
        // missing.
        for (const std::string& seedDirectory : seedDirectories) {
            const fs::path seed = fs::path(seedDirectory) / "harmovel.txt";
            if (fs::exists(data) || !fs::exists(seed)) continue;
            fs::copy_file(seed, data, fs::copy_options::skip_existing, error);
            break;
        }
    }
    if (!error) fs::current_path(directory, error);
    if (error) {
        why = directory + ": " + error.message();
        return false;
    }
    return true;
}
