/*
 * Finds a SoundFont by trying fixed paths in order, so the order of the list is the preference.
 */
#include "devices/soundfonts.h"

#include <filesystem>

namespace devices {

std::vector<std::string> standardsoundfonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2",
            "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
            "/usr/share/soundfonts/default.sf2"};
}

std::optional<std::string> findsoundfont() {
    for (const std::string& path : standardsoundfonts()) {
        std::error_code ec;
        // With the error code, a path that cannot be examined is skipped instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

}  // namespace devices
