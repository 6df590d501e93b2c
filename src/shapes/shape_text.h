// Shapes as text: the frets in a line ("x 3 2 0 1 0"), a plain-text chord box for a page in a
// monospaced font, and ChordPro's define lines.
#pragma once

#include <string>
#include <vector>

#include "shapes/chord_shape.h"
#include "shapes/instrument.h"
#include "theory/pitch.h"

namespace shapes {

// The frets bass side first, "x" for a muted string, single blanks between.
std::string fretsText(const ChordShape& shape);
// The fingers the same way, "0" for a string no finger stops.
std::string fingersText(const ChordShape& shape);

// The open notes bass side first ("E A D G B E"), with ", capo N" when there is a capo.
std::string tuningText(const Instrument& instrument, theory::SpellingMode mode);

// A chord box of text lines: the name, "x" and "o" above the nut, a row per fret with the
// finger numbers, a barre joined by "-", the base fret beside the first row when it is not 1;
// the strings mirrored for the left-handed view.
std::vector<std::string> boxLines(const ChordShape& shape, const std::string& name,
                                  bool leftHanded);

// {define: NAME base-fret B frets ... fingers ...}, frets counted from the base fret; without
// the fingers for readers of the older format, which know none.
std::string chordProDefine(const ChordShape& shape, const std::string& symbol,
                           bool withFingers = true);
// A {comment: tuning ...} line, then one define line per shape; the symbols in shape order.
std::string chordProSheet(const std::vector<ChordShape>& shapes,
                          const std::vector<std::string>& symbols, const Instrument& instrument,
                          theory::SpellingMode mode);

}  // namespace shapes
