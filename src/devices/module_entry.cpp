// The devices module's entry points, which the program looks up when it opens the module.
#include "device_module/module_api.h"
#include "devices/fluid_sound.h"
#include "devices/rtmidi_input.h"
#include "ui/program_module.h"

HARMOVEL_MODULE_ENTRY ui::Sound* harmovel_make_sound() {
    return new devices::FluidSound();
}

HARMOVEL_MODULE_ENTRY device_module::MidiDevice* harmovel_make_midi(std::function<void()> notify) {
    return new devices::RtMidiInput(std::move(notify));
}
