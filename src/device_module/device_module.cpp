#include "device_module/device_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

namespace device_module {

DeviceModule::DeviceModule(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path DeviceModule::besideProgram() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "harmovel-devices.so";
    return program.parent_path().parent_path() / "lib" / "harmovel" / "harmovel-devices.so";
}

bool DeviceModule::open() {
    if (tried_) return makeSound_ != nullptr;
    tried_ = true;
    if (!load()) {
        // Said once: from now on every phrase finds no audio and the system no MIDI.
        std::fprintf(stderr, "harmovel: no sound and no MIDI input: %s\n", failure_.c_str());
        return false;
    }
    return true;
}

bool DeviceModule::load() {
    void* handle = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        failure_ = why != nullptr ? why : file_.string() + ": cannot be opened";
        return false;
    }
    // A function pointer from dlsym: POSIX guarantees the conversion.
    auto* sound = reinterpret_cast<MakeSound>(dlsym(handle, kMakeSound));
    auto* midi = reinterpret_cast<MakeMidi>(dlsym(handle, kMakeMidi));
    if (sound == nullptr || midi == nullptr) {
        failure_ = file_.string() + ": not the program's devices module";
        return false;
    }
    makeSound_ = sound;
    makeMidi_ = midi;
    return true;
}

std::unique_ptr<ui::Sound> DeviceModule::makeSound() {
    if (!open()) return nullptr;
    return std::unique_ptr<ui::Sound>(makeSound_());
}

std::unique_ptr<MidiDevice> DeviceModule::makeMidi(std::function<void()> notify) {
    if (!open()) return nullptr;
    return std::unique_ptr<MidiDevice>(makeMidi_(std::move(notify)));
}

}  // namespace device_module
