// The four string layouts of the fretboard, by their one-byte code; the code is what the data
// file and the chord text store, so the values are fixed.
#pragma once

#include <cstdint>

namespace forms {

enum class StringLayout : std::uint8_t { Banjo = 0, Four = 1, Five = 2, Six = 3 };

// The lowest string index a layout uses: fewer strings leave the top rows empty.
constexpr int firstString(StringLayout layout) {
    switch (layout) {
        case StringLayout::Six:
            return 0;
        case StringLayout::Five:
        case StringLayout::Banjo:
            return 1;
        case StringLayout::Four:
            return 2;
    }
    return 0;
}

}  // namespace forms
