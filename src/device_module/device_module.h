// The devices module: it makes the program's sound and MIDI input on request. When it cannot be
// opened, nothing is made, and the program is told so once on stderr.
#pragma once

#include <memory>

#include "device_module/module_api.h"
#include "ui/program_module.h"

namespace device_module {

class DeviceModule {
  public:
    explicit DeviceModule(std::filesystem::path file) : module_(std::move(file)) {}

    // lib/harmovel/harmovel-devices.so beside the program's bin folder.
    static std::filesystem::path besideProgram();

    std::unique_ptr<ui::Sound> makeSound();
    std::unique_ptr<MidiDevice> makeMidi(std::function<void()> notify);
    // Empty until an attempt to open the module fails.
    const std::string& failure() const { return module_.failure(); }

  private:
    // The module's two entry points, or nothing.
    const std::vector<void*>& entries();

    ui::ProgramModule module_;
    bool said_ = false;
};

}  // namespace device_module
