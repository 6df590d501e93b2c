// The capo list: its entries and the fret that an entry's text selects.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace strings {

// The capo list entries in list order.
extern const std::array<std::string_view, 17> kCapoEntries;

// The capo fret a capo list text selects, read from its first four characters: nullopt for
// "show all notes"; 0 for the open entry, the start-up text and anything unknown. A text under
// four characters also gives 0: the caller must test its length, which means "draw nothing".
std::optional<int> capoFretOf(std::string_view capoText);

}  // namespace strings
