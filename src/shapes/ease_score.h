// How easy a shape is to play, as one number: lower is easier, and the finder lists shapes from
// the lowest score up. The terms, in the order they weigh:
//
//   1000  when the bass is not the root (an inversion, listed after every root shape)
//      6  per fret spanned: the highest stopped fret minus the lowest
//      3  per fret of position: the lowest stopped fret (0 when every string is open)
//      2  per finger (a barre is one finger)
//     20  per muted string between sounding strings or on the treble side of them
//      3  per muted string on the bass side; on a re-entrant tuning (instrument.h) the bass
//         side is no bass, and each muted string there costs 20 as well
//
// Ties go to the shape whose frets read lower, string by string from the bass side.
#pragma once

#include "shapes/chord_shape.h"

namespace shapes {

// The score of a shape whose frets, fingers and inversion are set.
int easeScore(const ChordShape& shape, bool reentrant);

// Whether a is listed before b.
bool easier(const ChordShape& a, const ChordShape& b);

}  // namespace shapes
