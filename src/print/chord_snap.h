// One snapshot of the chord the main window shows: the chord-name lines, the diagram of either
// kind, the blank-filling (and left-handed mirroring) to one width, and its placement in the row.
#pragma once

#include <string>
#include <string_view>

#include "print/camera_clear.h"
#include "print/camera_input.h"

namespace print {

inline constexpr std::string_view kPrintStringProblem =
    "Problem with this print string.  Have to abort";

// Takes one snapshot into snaplines and places it in the row, writing the row to the page when
// the snapshot does not fit or one chord per line is set. Returns false when a line is wider
// than the snapshot: the snapshot is abandoned before placement (row and page untouched, the
// count kept) and the caller shows kPrintStringProblem. Either way the caller then shows the
// camera window.
bool chordsnap(CameraState& st, std::string& page, const CameraInput& in);

}  // namespace print
