/*
 * Turns a string and fret into the key heard, and tells whether a tuning climbs steadily from the
 * bass side; equal neighbours still count as climbing.
 */
#include "shapes/instrument.h"

namespace shapes {

int soundedKey(const Instrument& instrument, int string, int fret) {
    if (string < 0 || string >= static_cast<int>(instrument.openKeys.size()) || fret < 0) return -1;
    const int open = instrument.openKeys[static_cast<std::size_t>(string)];
    const int neck = instrument.capo + fret;
    if (neck > kLastFret) return -1;
    if (string != instrument.shortString) return open + neck;
    // The short string: the capo does not reach it below its first fret.
    if (neck <= kShortStringStart) return fret == 0 ? open : -1;
    // With capo 2, fret 4 is neck fret 6 and sounds open + 1, while fret 3 gives -1.
    return open + neck - kShortStringStart;
}

bool reentrant(const Instrument& instrument) {
    for (std::size_t i = 1; i < instrument.openKeys.size(); ++i)
        if (instrument.openKeys[i] < instrument.openKeys[i - 1]) return true;
    return false;
}

}  // namespace shapes
