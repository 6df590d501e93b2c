// Where a General MIDI SoundFont is looked for, .sf2 or .sf3: the user's own folders first
// ($XDG_DATA_HOME/sounds and ~/.local/share/sounds/sf2), then Debian's packages, the fuller
// FluidR3 set before the small TimGM6mb, then whatever the system names its default.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace devices {

// The folders searched, in order, for a home folder and an $XDG_DATA_HOME (either may be empty).
std::vector<std::string> soundFontFolders(const std::string& home, const std::string& dataHome);
// The well-known files of Debian's SoundFont packages, in order.
std::vector<std::string> standardSoundFonts();
// The first SoundFont found: in the user's folders (by name), then the standard files.
std::optional<std::string> findSoundFont();

}  // namespace devices
