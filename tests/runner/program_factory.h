// The one place where the runner names the program it drives: everything else sees the
// application interface only.
#pragma once

#include <memory>

#include "ui/application.h"
#include "ui/platform.h"

namespace runner {

std::unique_ptr<ui::Application> makeProgram(ui::Platform& platform);

}  // namespace runner
