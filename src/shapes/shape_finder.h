// Finding the playable shapes of a chord on a stringed instrument: every string muted or at one
// fret, sounding only the chord's notes and all of them (the fifth may be left out of chords of
// four notes or more), the stopped frets within the span, up to the highest fret, held by four
// fingers at most. Listed easiest first (ease_score.h).
#pragma once

#include <vector>

#include "shapes/chord_shape.h"
#include "shapes/instrument.h"

namespace shapes {

std::vector<ChordShape> findShapes(const Chord& chord, const Instrument& instrument,
                                   const FinderSettings& settings);

// The fret beside a box's first row: 1 when the shape fits between the nut and the fourth fret,
// else its lowest stopped fret.
int boxBaseFret(const ChordShape& shape);

}  // namespace shapes
