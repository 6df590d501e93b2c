// The standard guitar tuning, which the fretboard shows at start-up and after every layout
// change: string 0 (the top row, the high E) to string 5.
#pragma once

#include <array>
#include <string_view>

namespace theory {

inline constexpr std::array<std::string_view, 6> kStandardTuning = {"E", "B", "G", "D", "A", "E"};

}  // namespace theory
