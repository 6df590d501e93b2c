// Which finger stops which string: one finger per fret from the lowest stopped fret up, and
// the index finger as a barre across the lowest fret where that needs more than four fingers or
// where three strings share the lowest fret beneath a higher one.
#pragma once

#include "shapes/chord_shape.h"

namespace shapes {

// Sets fingers and barre from the frets; false when four fingers cannot hold the shape.
bool placeFingers(ChordShape& shape);

}  // namespace shapes
