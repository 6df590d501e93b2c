/*
 * Makes the sound and MIDI objects through two entry points of a separately loaded library.
 * Without that library the program carries on: both makers return null, and the reason is printed
 * once.
 */
#include "device_module/device_module.h"

#include <cstdio>

namespace device_module {

std::filesystem::path DeviceModule::besideProgram() {
    return ui::ProgramModule::besideProgram("harmovel-devices.so");
}

const std::vector<void*>& DeviceModule::entries() {
    // The order fixes the indexes used below: found[0] makes sound, found[1] makes MIDI.
    const std::vector<void*>& found = module_.entries({kMakeSound, kMakeMidi});
    if (found.empty() && !said_) {
        // Said once: from now on every phrase finds no audio and the system no MIDI.
        said_ = true;
        std::fprintf(stderr, "harmovel: no sound and no MIDI input: %s\n", failure().c_str());
    }
    return found;
}

std::unique_ptr<ui::Sound> DeviceModule::makeSound() {
    const std::vector<void*>& found = entries();
    if (found.empty()) return nullptr;
    // The entry point returns a raw pointer, and the unique_ptr takes ownership of it at once.
    return std::unique_ptr<ui::Sound>(ui::entryAs<ui::Sound*()>(found[0])());
}

std::unique_ptr<MidiDevice> DeviceModule::makeMidi(std::function<void()> notify) {
    const std::vector<void*>& found = entries();
    if (found.empty()) return nullptr;
    return std::unique_ptr<MidiDevice>(
        ui::entryAs<MidiDevice*(std::function<void()>)>(found[1])(std::move(notify)));
}

}  // namespace device_module
