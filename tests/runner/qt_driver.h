// The scenario runner's Qt mode: real widgets on the offscreen platform, real input delivered to
// them, and every value read back from what the widgets show.
#pragma once

#include <memory>

#include "driver.h"

namespace runner {

// Owns the QApplication; call it before anything else reads the arguments.
std::unique_ptr<Driver> makeQtDriver(int& argc, char** argv);

}  // namespace runner
