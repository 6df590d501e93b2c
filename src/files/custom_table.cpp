/*
 * Closes gaps in the instrument table and finds its first free slot, moving name and data together
 * so that a record keeps one index in both arrays.
 */
#include "files/custom_table.h"

#include <utility>

namespace files {

void datablankelim(CustomSlots& names, CustomSlots& data) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) continue;
        std::size_t j = i + 1;
        while (j < names.size() && names[j].empty()) ++j;
        // No record follows, so the table is already compact.
        if (j == names.size()) return;
        names[i] = std::move(names[j]);
        data[i] = std::move(data[j]);
        // A moved-from string has no guaranteed content; clearing it is what marks the slot empty.
        names[j].clear();
        data[j].clear();
    }
}

std::optional<int> indexnew(const CustomSlots& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace files
