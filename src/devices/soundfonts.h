// Where a General MIDI SoundFont is looked for: the fuller FluidR3 set first, then the small
// TimGM6mb, then whatever the system names its default.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace devices {

std::vector<std::string> standardsoundfonts();
// The first of them that exists.
std::optional<std::string> findsoundfont();

}  // namespace devices
