/*
 * Builds the concrete program on the given platform; the caller owns it.
 */
#include "program_factory.h"

#include "program/program.h"

namespace runner {

std::unique_ptr<ui::Application> makeProgram(ui::Platform& platform) {
    return std::make_unique<program::Program>(platform);
}

}  // namespace runner
