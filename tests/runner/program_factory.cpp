#include "program_factory.h"

#include "calc/program.h"

namespace runner {

std::unique_ptr<ui::Application> makeProgram(ui::Platform& platform) {
    return std::make_unique<calc::Program>(platform);
}

}  // namespace runner
