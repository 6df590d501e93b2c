// The chord camera's data as the print code names it (it lives in the shared state), and the
// clearing of it.
#pragma once

#include "forms/camera_state.h"

namespace print {

using forms::CameraState;
using forms::ChordLines;
using forms::kChordLineCount;
using forms::kKeyboardChords;
using forms::kStringedChords;
using forms::rowEmpty;

// Clears the snapshot, the row, the counters and the saved page; the diagram kind stays. The
// caller empties the composer's page box and refreshes its line counter.
void allclear(CameraState& st);

}  // namespace print
