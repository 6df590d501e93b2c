#include "theory/chord_symbols.h"

#include "theory/note_names.h"

namespace theory {

// The types whose name says "no 5" keep it as "(no5)"; the ninth, eleventh and thirteenth types
// are built on the flat seventh, so they are the dominant 9, 11 and 13.
const std::array<std::string_view, 28> kChordSymbols = {
    "",   "m",    "6",     "7",    "m7",         "maj7", "9",      "dim7",    "11",    "aug",
    "m6", "sus4", "mmaj7", "(b5)", "7sus4(no5)", "m9",   "m11",    "7(b5)",   "7(#5)", "6/9",
    "13", "m13",  "sus2",  "5",    "add4(no5)",  "add4", "6(no5)", "m6(no5)",
};

std::string chordSymbol(PitchClass root, int type, PitchClass bass, SpellingMode mode) {
    if (type < 0 || type >= static_cast<int>(kChordSymbols.size())) return {};
    std::string text = notename(root % 12, mode) + std::string(kChordSymbols[type]);
    if (bass % 12 != root % 12) text += "/" + notename(bass % 12, mode);
    return text;
}

}  // namespace theory
