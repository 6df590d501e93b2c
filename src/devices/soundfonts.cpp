/*
 * Chooses one SoundFont by walking a fixed order of places and stopping at the first hit.
 * findSoundFont builds the folder list from two environment variables, takes the first font by
 * name from the first folder that holds one, and tries the fixed system paths only when no folder
 * does. Nothing is cached, so each call looks at the environment and the disk again.
 */
#include "devices/soundfonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace devices {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable comes back as a null pointer, from which no string may be built; unset and
    // empty look the same to the caller.
    return value != nullptr ? value : "";
}

bool soundFontName(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".sf2" || ext == ".sf3" || ext == ".SF2" || ext == ".SF3";
}

// The SoundFonts directly in a folder, by name, so the choice is the same on every start.
std::vector<std::string> soundFontsIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code given, a folder that is missing or cannot be opened yields an empty
    // range, not an exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (soundFontName(entry.path()) && entry.is_regular_file(ec))
            found.push_back(entry.path().string());
    // Directory order is unspecified. The sort goes by byte value, so "B.sf2" comes before
    // "a.sf2".
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::vector<std::string> soundFontFolders(const std::string& home, const std::string& dataHome) {
    std::vector<std::string> folders;
    // An empty $XDG_DATA_HOME falls back on the home folder: "/home/u" gives
    // "/home/u/.local/share". With both empty no folder is listed.
    const std::string data = !dataHome.empty() ? dataHome
                             : !home.empty()   ? home + "/.local/share"
                                               : std::string();
    if (!data.empty()) {
        folders.push_back(data + "/sounds");
        folders.push_back(data + "/sounds/sf2");
        folders.push_back(data + "/sounds/sf3");
    }
    // Skipped when the data folder is that same path, whose sf2 folder is already listed above;
    // the comparison is of text only.
    if (!home.empty() && home + "/.local/share" != data)
        folders.push_back(home + "/.local/share/sounds/sf2");
    return folders;
}

std::vector<std::string> standardSoundFonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/FluidR3_GM.sf3",
            "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf3/MuseScore_General.sf3",
            "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf2/default-GM.sf2",
            "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/soundfonts/default.sf2",
            "/usr/share/soundfonts/default.sf3"};
}

std::optional<std::string> findSoundFont() {
    for (const std::string& folder :
         soundFontFolders(environment("HOME"), environment("XDG_DATA_HOME"))) {
        const std::vector<std::string> own = soundFontsIn(folder);
        if (!own.empty()) return own.front();
    }
    for (const std::string& path : standardSoundFonts()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

}  // namespace devices
