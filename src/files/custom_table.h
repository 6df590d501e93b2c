// The table of the user's instruments: 51 slots of a name and an 8-character data text, held as
// two parallel arrays. An empty name marks an empty slot; a compact table has its records in
// slots 0 to n-1.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace files {

inline constexpr int kCustomSlots = 51;
inline constexpr std::size_t kRecordDataLength = 8;
using CustomSlots = std::array<std::string, kCustomSlots>;

// Moves every record down into the empty slots before it, keeping their order.
void datablankelim(CustomSlots& names, CustomSlots& data);

// The first slot whose name is empty, or nothing when all 51 are taken.
std::optional<int> indexnew(const CustomSlots& names);

}  // namespace files
