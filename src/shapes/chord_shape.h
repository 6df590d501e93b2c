// A chord shape: what each string of a stringed instrument does to sound a chord (muted or one
// fret), with the fingers, the barre and the fret a chord box starts at. The box texts, the
// drawn boxes and the ChordPro lines are all formatters of this one value.
#pragma once

#include <array>

namespace shapes {

inline constexpr int kMaxStrings = 8;
inline constexpr int kMuted = -1;

// The index finger lying across the strings first..last (bass side first) at one fret.
struct Barre {
    int fret = 0;  // 0: no barre
    int first = 0;
    int last = 0;

    bool operator==(const Barre&) const = default;
};

struct ChordShape {
    int strings = 0;
    // Per string, bass side first: kMuted, 0 for open (at the capo when there is one), or the
    // fret counted from the nut or the capo, as chord books print capo shapes.
    std::array<int, kMaxStrings> frets{};
    // Per string: 0 for no finger, 1 index to 4 little finger; a barre is finger 1 on every
    // string it stops at its fret.
    std::array<int, kMaxStrings> fingers{};
    Barre barre;
    int baseFret = 1;        // the fret beside the first row of the box
    int bass = 0;            // pitch class of the lowest note sounded
    bool inversion = false;  // the bass is not the root
    int score = 0;           // the ease score, lower is easier (ease_score.h)

    bool operator==(const ChordShape&) const = default;
};

// Lowest and highest stopped fret, 0 when no string is stopped.
int lowestFret(const ChordShape& shape);
int highestFret(const ChordShape& shape);
int fingerCount(const ChordShape& shape);

}  // namespace shapes
