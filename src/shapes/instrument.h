// What the shape finder needs to know of an instrument and of the chord: the open strings as
// sounding keys, the capo, the banjo's short string, and the chord's notes with its root.
#pragma once

#include <vector>

namespace shapes {

// The banjo's short fifth string starts at the fifth fret: it has no frets 1 to 5.
inline constexpr int kShortStringStart = 5;
// The fretboard's last fret.
inline constexpr int kLastFret = 19;

struct Instrument {
    std::vector<int> openKeys;  // MIDI keys of the open strings, bass side first (4 to 8)
    int shortString = -1;       // index in openKeys of the banjo's short string, -1 for none
    int capo = 0;               // the capo fret, 0 for none
    bool leftHanded = false;    // only the drawing mirrors

    bool operator==(const Instrument&) const = default;
};

struct Chord {
    std::vector<int> notes;  // distinct pitch classes 0..11, 1 to 8 of them
    int root = 0;            // pitch class of the root
    int type = -1;           // the chord type (theory::kChordTypes), -1 for notes not named so

    bool operator==(const Chord&) const = default;
};

struct FinderSettings {
    int span = 4;          // frets a hand covers, 3 to 6
    int highestFret = 12;  // counted from the nut or the capo, up to the fretboard's end
    bool openStrings = true;
    bool inversions = false;  // also shapes whose bass is not the root, after the others
};

// The key a string sounds at a fret counted from the capo; -1 where it cannot be stopped.
int soundedKey(const Instrument& instrument, int string, int fret);

// A string tuned above its inner neighbour (the ukulele's high G, the banjo's short string):
// the lowest note then moves with the fingering, and no shape is heard as an inversion.
bool reentrant(const Instrument& instrument);

}  // namespace shapes
