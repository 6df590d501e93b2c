/*
 * Builds a shape's name and its chord symbol. Both use the chord type when it is in the table and
 * fall back to the list of notes otherwise.
 */
#include "shapes/shape_names.h"

#include "theory/chord_symbols.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace shapes {

namespace {

bool named(const Chord& chord) {
    // Also guards the index into kChordTypes, so it must be checked before the table is read.
    return chord.type >= 0 && chord.type < static_cast<int>(theory::kChordTypes.size());
}

std::string joinedNotes(const Chord& chord, theory::SpellingMode mode, std::string_view gap) {
    std::string text;
    for (const int n : chord.notes) {
        if (!text.empty()) text += gap;
        text += theory::notename(n % 12, mode);
    }
    return text;
}

}  // namespace

std::string shapeName(const Chord& chord, const ChordShape& shape, theory::SpellingMode mode) {
    std::string text =
        named(chord)
            ? theory::notename(chord.root % 12, mode) + " " +
                  std::string(theory::kChordTypes[static_cast<std::size_t>(chord.type)].caption)
            : joinedNotes(chord, mode, " ");
    // Depends on the flag, not on comparing bass with root: on a re-entrant tuning the two may
    // differ without an inversion.
    if (shape.inversion) text += " / " + theory::notename(shape.bass, mode);
    return text;
}

std::string shapeSymbol(const Chord& chord, const ChordShape& shape, theory::SpellingMode mode) {
    // For the same reason the root stands in as bass unless the shape is an inversion.
    const int bass = shape.inversion ? shape.bass : chord.root % 12;
    if (named(chord))
        return theory::chordSymbol(static_cast<theory::PitchClass>(chord.root % 12), chord.type,
                                   static_cast<theory::PitchClass>(bass), mode);
    std::string text = joinedNotes(chord, mode, "-");
    if (shape.inversion) text += "/" + theory::notename(bass, mode);
    return text;
}

}  // namespace shapes
