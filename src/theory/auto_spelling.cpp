#include "theory/auto_spelling.h"

#include <array>

#include "theory/note_names.h"
#include "theory/text_compare.h"

namespace theory {

namespace {

struct RootModes {
    std::string_view sharp;
    std::string_view flat;  // same as `sharp` for white keys
    SpellingMode minor;
    SpellingMode other;
};

// Both names of a key give the same modes, so re-spelling the root never flips the mode again.
constexpr std::array<RootModes, 12> kRootModes = {{
    {"C", "C", kFlats, kMix1},
    {"C#", "Db", kSharps, kFlats},
    {"D", "D", kMix1, kMix2},
    {"D#", "Eb", kFlats, kFlats},
    {"E", "E", kMix2, kSharps},
    {"F", "F", kFlats, kMix1},
    {"F#", "Gb", kSharps, kFlats},
    {"G", "G", kFlats, kMix2},
    {"G#", "Ab", kSharps, kFlats},
    {"A", "A", kMix1, kSharps},
    {"A#", "Bb", kFlats, kFlats},
    {"B", "B", kMix2, kSharps},
}};

}  // namespace

std::optional<SpellingMode> autoSpellMode(std::string_view chordName, std::string_view root) {
    if (isBlank(chordName) || isBlank(root)) return std::nullopt;
    const bool minor = containsNoCase(chordName, "minor");
    for (const auto& key : kRootModes) {
        if (root == key.sharp || root == key.flat) return minor ? key.minor : key.other;
    }
    return minor ? kFlats : kMix1;
}

}  // namespace theory
