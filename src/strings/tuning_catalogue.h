// The instrument families of the family list and the preset tunings of each, as one constant
// table. Applying a preset to the fretboard is not done here.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "forms/string_layout.h"

namespace strings {

// The catalogue speaks of the fretboard's string layouts.
using forms::firstString;
using forms::StringLayout;

inline constexpr int kFamilyCount = 9;
// The family list texts in list order, each right-aligned in 13 characters (blanks included).
extern const std::array<std::string_view, kFamilyCount> kFamilies;
// The last family: its tunings come from the user's custom entries, not from this table.
inline constexpr std::string_view kCustomFamily = "       CUSTOM";

// How a preset's notes reach the strings.
enum class PresetFill {
    Listed,        // each used string gets its note from the row
    Standard,      // the standard guitar notes are written again (same notes as the row)
    StandardDropD  // the standard guitar notes, then D onto s5
};

struct Preset {
    std::string_view family;     // the family list text
    std::string_view listText;   // the tuning list text, unique within the family
    std::string_view procedure;  // the name of the preset procedure that applies it
    StringLayout layout;
    std::array<std::string_view, 6> notes;  // open notes of s0..s5, sharp names; "" if unused
    PresetFill fill;
};

// A family's presets in tuning-list order; empty for CUSTOM and for a text that is no family.
std::span<const Preset> presetsOf(std::string_view family);

// The preset whose family and list text match exactly, or nullptr.
const Preset* findPreset(std::string_view family, std::string_view listText);

}  // namespace strings
