// Reading the finder's input from the main window: the instrument in effect (the nut cells, so
// custom instruments and retuned strings count, the string registers for their octaves, capo,
// view) and the chord the readouts hold.
#pragma once

#include <optional>
#include <vector>

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "shapes/instrument.h"

namespace shapes {

// With `rows`, also the fretboard row of each string, bass side first.
Instrument instrumentOf(const forms::MainForm& m, const forms::SharedState& s,
                        std::vector<int>* rows = nullptr);
// The readouts' notes with the named root, or the first note when they are not named; nothing
// when the readouts are empty.
std::optional<Chord> chordOf(const forms::MainForm& m);

}  // namespace shapes
