// A property value as the scenario runner and the Qt binding see it: a number or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace ui {

using Value = std::variant<std::int64_t, std::string>;

// Colours are 0x00BBGGRR; values with the top bit set name a system colour.
using Color = std::uint32_t;
inline constexpr Color kWindowBackground = 0x80000005;
inline constexpr Color kButtonFace = 0x8000000F;
inline constexpr Color kHighlight = 0x8000000D;

inline constexpr int kTwipsPerPixel = 15;

std::string valueText(const Value& v);

}  // namespace ui
