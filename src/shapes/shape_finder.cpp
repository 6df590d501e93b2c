/*
 * Finds shapes by trying, string by string, every fret that sounds a chord note. findShapes
 * prepares the note masks and each string's choices, visit walks the combinations depth first and
 * drops hopeless ones early, and finish checks a complete one, then fingers, scores and stores it.
 * Pitch classes travel as bits of an int, so C major is bits 0, 4 and 7.
 */
#include "shapes/shape_finder.h"

#include <algorithm>

#include "shapes/ease_score.h"
#include "shapes/fingers.h"

namespace shapes {

namespace {

struct Search {
    const Instrument& instrument;
    const FinderSettings& settings;
    int strings = 0;
    int root = 0;
    int chordMask = 0;     // the chord's pitch classes as bits
    int requiredMask = 0;  // the ones a shape must sound
    bool reentrant = false;
    // Per string, the frets that sound a chord note: kMuted first, then ascending.
    std::array<std::vector<int>, kMaxStrings> choices{};
    std::array<int, kMaxStrings> keys{};
    ChordShape current{};
    std::vector<ChordShape> found{};

    void visit(int string, int low, int high, int sounded, int sounding) {
        if (string == strings) {
            finish(sounded, sounding);
            return;
        }
        // Too few strings left for the notes still missing.
        const int missing = __builtin_popcount(requiredMask & ~sounded);
        if (missing > strings - string) return;
        // Every list holds at least kMuted, so a string without a usable fret does not end the
        // search.
        for (const int fret : choices[static_cast<std::size_t>(string)]) {
            int nextLow = low, nextHigh = high;
            if (fret > 0) {
                // A low of 0 means nothing is stopped yet; open strings leave the range alone.
                // With span 4 and lowest fret 3, fret 6 still fits.
                nextLow = low == 0 ? fret : std::min(low, fret);
                nextHigh = std::max(high, fret);
                if (nextHigh - nextLow + 1 > settings.span) continue;
            }
            // Overwritten in place without undoing: every deeper string sets its own slot before
            // finish reads it. A muted string leaves an old key in keys, so finish must skip it.
            current.frets[static_cast<std::size_t>(string)] = fret;
            int nextSounded = sounded, nextSounding = sounding;
            if (fret != kMuted) {
                const int key = soundedKey(instrument, string, fret);
                keys[static_cast<std::size_t>(string)] = key;
                nextSounded |= 1 << (key % 12);
                ++nextSounding;
            }
            visit(string + 1, nextLow, nextHigh, nextSounded, nextSounding);
        }
    }

    void finish(int sounded, int sounding) {
        if ((sounded & requiredMask) != requiredMask) return;
        if (sounding < std::min(2, __builtin_popcount(chordMask)) || sounding == 0) return;
        int bassKey = -1;
        for (int i = 0; i < strings; ++i) {
            if (current.frets[static_cast<std::size_t>(i)] == kMuted) continue;
            const int key = keys[static_cast<std::size_t>(i)];
            // Compares keys rather than taking the first sounding string, since a re-entrant
            // tuning may have its lowest note elsewhere.
            if (bassKey < 0 || key < bassKey) bassKey = key;
        }
        // A copy, because the search goes on using current.
        ChordShape shape = current;
        shape.bass = bassKey % 12;
        shape.inversion = !reentrant && shape.bass != root;
        if (shape.inversion && !settings.inversions) return;
        // Must come before easeScore, which counts the fingers set here.
        if (!placeFingers(shape)) return;
        shape.baseFret = boxBaseFret(shape);
        shape.score = easeScore(shape, reentrant);
        found.push_back(shape);
    }
};

}  // namespace

int boxBaseFret(const ChordShape& shape) {
    // 5 7 7 6 5 5 starts at 5, while 2 4 4 3 2 2 still starts at 1.
    return highestFret(shape) <= 4 ? 1 : lowestFret(shape);
}

std::vector<ChordShape> findShapes(const Chord& chord, const Instrument& instrument,
                                   const FinderSettings& settings) {
    Search search{instrument, settings};
    search.strings = static_cast<int>(instrument.openKeys.size());
    if (search.strings < 1 || search.strings > kMaxStrings || chord.notes.empty()) return {};
    // The double remainder brings negative values into 0..11 too: -1 becomes 11.
    search.root = ((chord.root % 12) + 12) % 12;
    for (const int n : chord.notes) search.chordMask |= 1 << (((n % 12) + 12) % 12);
    search.requiredMask = search.chordMask;
    const int fifth = 1 << ((search.root + 7) % 12);
    // C7 must sound C, E and Bb; G stays in chordMask, so it may still be played.
    if (__builtin_popcount(search.chordMask) >= 4 && (search.chordMask & fifth))
        search.requiredMask &= ~fifth;
    search.reentrant = reentrant(instrument);
    search.current.strings = search.strings;

    // Frets count from the capo: capo 9 leaves 10 of the 19.
    const int highest = std::min(settings.highestFret, kLastFret - instrument.capo);
    for (int s = 0; s < search.strings; ++s) {
        std::vector<int>& list = search.choices[static_cast<std::size_t>(s)];
        list.push_back(kMuted);
        for (int fret = settings.openStrings ? 0 : 1; fret <= highest; ++fret) {
            const int key = soundedKey(instrument, s, fret);
            if (key >= 0 && (search.chordMask >> (key % 12) & 1)) list.push_back(fret);
        }
    }
    search.visit(0, 0, 0, 0, 0);
    std::sort(search.found.begin(), search.found.end(), easier);
    // found is a member, so without the move it would be copied.
    return std::move(search.found);
}

}  // namespace shapes
