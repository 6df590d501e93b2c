// The settings snapshot of the data file: the family text and a 20-character string of fixed
// fields (view, print settings, sharps-and-flats flags), built from and read into plain values.
// Reading and setting the main window's controls is left to the callers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "theory/pitch.h"

namespace files {

inline constexpr std::size_t kSettingsLength = 20;

// The main window's settings that the snapshot keeps; the member defaults are the start-up ones.
struct SettingsValues {
    std::string family = "       GUITAR";  // the text of cbotype
    bool leftHand = false;                 // cboleft shows anything but "Right Hand"
    std::int16_t charsperline = 72;
    std::int16_t chordspacing = 4;
    std::uint8_t fontsize = 8;
    std::uint8_t onechordperline = 0;
    std::uint8_t showalternates = 1;
    std::uint8_t topmargin = 3;
    std::uint8_t leftmargin = 6;
    theory::SpellingMode spellmode = 0;
    std::uint8_t showboth = 0;
    std::uint8_t autospell = 0;

    bool operator==(const SettingsValues&) const = default;
};

// The snapshot as the data file holds it.
struct SettingsSnapshot {
    std::string settingsfamily;
    std::string settingsstring;

    bool operator==(const SettingsSnapshot&) const = default;
};

// The snapshot of the values, e.g. "00 72 4 801 3 6301 0" for the defaults with sharps and Auto.
SettingsSnapshot encodeSettings(const SettingsValues& values);

// The values a snapshot stands for. Each field is read by position with blanks ignored (a field
// without digits reads 0); a field whose number does not fit it (a minus sign, a spelling mode of
// 7, a flag of 2) and a family text that names no family give that field's start-up default.
// A string shorter than 20 characters reads as if filled up with blanks.
SettingsValues decodeSettings(std::string_view family, std::string_view settings);

// Rebuilds `stored` from the live values; true when that changed it (the settings check at exit).
bool refreshSnapshot(SettingsSnapshot& stored, const SettingsValues& live);

}  // namespace files
