/*
 * Sums up a shape from its first `strings` entries; open and muted strings, 0 and -1, never count
 * as stopped.
 */
#include "shapes/chord_shape.h"

#include <algorithm>

namespace shapes {

int lowestFret(const ChordShape& shape) {
    int low = 0;
    for (int i = 0; i < shape.strings; ++i) {
        const int f = shape.frets[static_cast<std::size_t>(i)];
        if (f > 0 && (low == 0 || f < low)) low = f;
    }
    return low;
}

int highestFret(const ChordShape& shape) {
    int high = 0;
    for (int i = 0; i < shape.strings; ++i)
        high = std::max(high, shape.frets[static_cast<std::size_t>(i)]);
    return high;
}

int fingerCount(const ChordShape& shape) {
    // Marks each finger once, so a barre over six strings counts as one. Slot 0, no finger, is
    // left out.
    std::array<bool, 5> used{};
    for (int i = 0; i < shape.strings; ++i) used[static_cast<std::size_t>(shape.fingers[i])] = true;
    return static_cast<int>(std::count(used.begin() + 1, used.end(), true));
}

}  // namespace shapes
