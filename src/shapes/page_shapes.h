// The chord shapes of the print page: the shape chosen in the Chord Shapes window when a snapshot
// was taken or "Add to page" was pressed, in page order, for the composer's "Save Chart...".
// A page cleared (the snapshot count back to 0) forgets them.
#pragma once

#include <vector>

#include "shapes/chart.h"

namespace shapes {

struct PageShapes {
    std::vector<ChartBox> boxes;
    int snapcount = 0;  // the camera's count when last looked at
    bool leftHanded = false;
};

}  // namespace shapes
