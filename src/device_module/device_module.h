// The devices module, opened on the first call that needs it and kept open to the end: a module
// whose threads may still run is never unloaded. When it cannot be opened, nothing is made and
// failure() says why.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "device_module/module_api.h"

namespace device_module {

class DeviceModule {
  public:
    explicit DeviceModule(std::filesystem::path file);

    // The module where the program is installed or built: lib/harmovel beside its bin folder.
    static std::filesystem::path besideProgram();

    std::unique_ptr<ui::Sound> makeSound();
    std::unique_ptr<MidiDevice> makeMidi(std::function<void()> notify);
    // Empty until an attempt to open the module fails.
    const std::string& failure() const { return failure_; }

  private:
    bool open();
    bool load();

    std::filesystem::path file_;
    bool tried_ = false;
    MakeSound makeSound_ = nullptr;
    MakeMidi makeMidi_ = nullptr;
    std::string failure_;
};

}  // namespace device_module
