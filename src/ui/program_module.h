// One of the program's own modules (lib/harmovel/NAME.so beside the program's bin folder),
// opened on the first look-up of one of its entry points and kept open to the end: a module
// whose threads may still run is never unloaded. The program opens them when a feature is first
// used, so their libraries are no part of start-up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a module exports as an entry point: a C name, visible however the rest is built.
#define HARMOVEL_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

namespace ui {

class ProgramModule {
  public:
    explicit ProgramModule(std::filesystem::path file) : file_(std::move(file)) {}

    // Where the program keeps its module of that file name, installed or in the build tree.
    static std::filesystem::path besideProgram(const std::string& fileName);

    // The module's entry points of these names, in that order; empty when the module cannot be
    // opened or lacks one of them, and failure() then says why.
    const std::vector<void*>& entries(const std::vector<const char*>& names);
    // Empty until an attempt to open the module fails.
    const std::string& failure() const { return failure_; }

  private:
    std::filesystem::path file_;
    bool tried_ = false;
    std::vector<void*> entries_;
    std::string failure_;
};

// An entry point as the function it is: POSIX guarantees the conversion from dlsym's pointer.
template <typename Function>
Function* entryAs(void* entry) {
    return reinterpret_cast<Function*>(entry);
}

}  // namespace ui
