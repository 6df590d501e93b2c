// Which finger stops which string: one finger per fret from the lowest stopped fret up, and
// where that needs more than four, the index finger as a barre across the lowest fret.
#pragma once

#include "shapes/chord_shape.h"

namespace shapes {

// Sets fingers and barre from the frets; false when four fingers cannot hold the shape.
bool placeFingers(ChordShape& shape);

}  // namespace shapes
