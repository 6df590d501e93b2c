#include "theory/chord_types.h"

namespace theory {

void buildChord(NoteCells& cells, PitchClass root, int type, SpellingMode mode) {
    const ChordType& chord = kChordTypes.at(static_cast<std::size_t>(type));
    cells.num[7] = kNoNote;
    cells.alternative.clear();
    for (int i = 0; i < 6; ++i) {
        cells.num[i] = i < chord.count ? static_cast<PitchClass>(root + chord.offsets[i]) : kNoNote;
    }
    cells.name = chord.caption;
    if (chord.altKind == AltText::none) return;
    cells.num[7] = static_cast<PitchClass>(root + chord.altOffset);
    // The diminished text names the notes a tritone and a sixth up, the augmented one a sixth up.
    const int upper = chord.altKind == AltText::augmented ? 8 : 6;
    cells.alternative = alternativeText(chord.altKind, chord.altText, root + upper, root + 9, mode);
}

}  // namespace theory
