#include "shapes/fingers.h"

#include <algorithm>

namespace shapes {

namespace {

// The barre at the lowest stopped fret, from the first to the last string stopped there; none
// when a string between them is open or muted, or when it would stop a single string.
Barre barreOf(const ChordShape& shape) {
    const int low = lowestFret(shape);
    int first = -1, last = -1;
    for (int i = 0; i < shape.strings; ++i) {
        if (shape.frets[static_cast<std::size_t>(i)] != low) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (low == 0 || first == last) return {};
    for (int i = first; i <= last; ++i)
        if (shape.frets[static_cast<std::size_t>(i)] < low) return {};
    return {low, first, last};
}

}  // namespace

bool placeFingers(ChordShape& shape) {
    shape.fingers = {};
    shape.barre = {};
    int stopped = 0, atLowest = 0;
    const int lowest = lowestFret(shape);
    for (int i = 0; i < shape.strings; ++i) {
        const int f = shape.frets[static_cast<std::size_t>(i)];
        if (f > 0) ++stopped;
        if (f > 0 && f == lowest) ++atLowest;
    }
    // A barre where four fingers would not do, and where three strings or more share the lowest
    // fret under a higher one, as in the barre shapes chord books print.
    if (stopped > 4 || (atLowest >= 3 && stopped > atLowest)) {
        shape.barre = barreOf(shape);
        if (shape.barre.fret == 0 && stopped > 4) return false;
    }
    // The strings left to single fingers, from the lowest fret up, bass side first on a fret.
    std::array<int, kMaxStrings> order{};
    int count = 0;
    for (int i = 0; i < shape.strings; ++i) {
        const int f = shape.frets[static_cast<std::size_t>(i)];
        if (f <= 0) continue;
        if (shape.barre.fret != 0 && f == shape.barre.fret && i >= shape.barre.first &&
            i <= shape.barre.last) {
            shape.fingers[static_cast<std::size_t>(i)] = 1;
            continue;
        }
        order[static_cast<std::size_t>(count++)] = i;
    }
    std::stable_sort(order.begin(), order.begin() + count, [&shape](int a, int b) {
        return shape.frets[static_cast<std::size_t>(a)] < shape.frets[static_cast<std::size_t>(b)];
    });
    int finger = shape.barre.fret != 0 ? 1 : 0;
    if (finger + count > 4) return false;
    // One finger per fret from the lowest stopped one, as far as four fingers allow.
    for (int k = 0; k < count; ++k) {
        const std::size_t string = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        const int byFret = shape.frets[string] - lowest + 1;
        finger = std::min(std::max(finger + 1, byFret), 4 - (count - k - 1));
        shape.fingers[string] = finger;
    }
    return true;
}

}  // namespace shapes
