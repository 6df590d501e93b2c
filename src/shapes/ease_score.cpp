/*
 * Weighs a shape into one number and orders shapes by it; easier reads the stored score, so that
 * must be set first.
 */
#include "shapes/ease_score.h"

namespace shapes {

int easeScore(const ChordShape& shape, bool reentrant) {
    int firstSounding = -1;
    for (int i = 0; i < shape.strings && firstSounding < 0; ++i)
        if (shape.frets[static_cast<std::size_t>(i)] != kMuted) firstSounding = i;
    int hardMutes = 0, bassMutes = 0;
    for (int i = 0; i < shape.strings; ++i) {
        if (shape.frets[static_cast<std::size_t>(i)] != kMuted) continue;
        if (!reentrant && firstSounding >= 0 && i < firstSounding)
            ++bassMutes;
        else
            ++hardMutes;
    }
    const int low = lowestFret(shape);
    // x 3 2 0 1 0 with three fingers, root in the bass, scores 12 + 3 + 6 + 3 = 24.
    return (shape.inversion ? 1000 : 0) + 6 * (highestFret(shape) - low) + 3 * low +
           2 * fingerCount(shape) + 20 * hardMutes + 3 * bassMutes;
}

bool easier(const ChordShape& a, const ChordShape& b) {
    if (a.score != b.score) return a.score < b.score;
    return a.frets < b.frets;
}

}  // namespace shapes
