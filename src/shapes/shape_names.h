// What a shape is called: the calculator's name ("C major", "C major / E" for an inversion) and
// the chord symbol chord sheets use ("C", "C/E"), for chords of a type and for notes not named.
#pragma once

#include <string>

#include "shapes/chord_shape.h"
#include "shapes/instrument.h"
#include "theory/pitch.h"

namespace shapes {

std::string shapeName(const Chord& chord, const ChordShape& shape, theory::SpellingMode mode);
// Without blanks; notes not named are joined by "-" ("C-D-F#").
std::string shapeSymbol(const Chord& chord, const ChordShape& shape, theory::SpellingMode mode);

}  // namespace shapes
