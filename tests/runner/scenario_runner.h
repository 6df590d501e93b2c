// Runs scenario files: each in a fresh empty start-up directory, with a new program on a
// recording platform, acted on through the given driver.
#pragma once

#include <optional>
#include <string>

#include "driver.h"

namespace runner {

// The failure line ("file:line: statement: what was found"), or nothing when the file passed.
std::optional<std::string> runScenarioFile(const std::string& file, Driver& driver);

}  // namespace runner
