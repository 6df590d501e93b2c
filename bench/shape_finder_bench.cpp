// The shape finder on the standard guitar, highest fret 12, span 4, inversions included: every
// shape of each of the 28 chord types on the 12 roots. Prints the median and the 99th percentile
// of the time per chord, each chord timed over many rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shapes/shape_finder.h"
#include "theory/chord_types.h"

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const shapes::Instrument guitar{{40, 45, 50, 55, 59, 64}};
    shapes::FinderSettings settings;
    settings.inversions = true;
    std::vector<double> us;
    std::size_t shapesFound = 0;
    for (int type = 0; type < 28; ++type) {
        const theory::ChordType& t = theory::kChordTypes[static_cast<std::size_t>(type)];
        for (int root = 0; root < 12; ++root) {
            shapes::Chord chord{{}, root, type};
            for (int i = 0; i < t.count; ++i) chord.notes.push_back((root + t.offsets[i]) % 12);
            std::size_t found = 0;
            const auto start = std::chrono::steady_clock::now();
            for (int r = 0; r < rounds; ++r)
                found = shapes::findShapes(chord, guitar, settings).size();
            const auto end = std::chrono::steady_clock::now();
            shapesFound += found;
            us.push_back(std::chrono::duration<double, std::micro>(end - start).count() / rounds);
        }
    }
    std::sort(us.begin(), us.end());
    std::printf(
        "all shapes of 28 types on 12 roots, standard guitar, fret 12, span 4: %zu shapes\n",
        shapesFound);
    std::printf("per chord: median %.1f us, p99 %.1f us, slowest %.1f us\n", us[us.size() / 2],
                us[us.size() * 99 / 100], us.back());
    return 0;
}
