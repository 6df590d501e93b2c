// What the devices module (FluidSynth and RtMidi, src/devices) hands the program: its two entry
// points and the MIDI input they make. The program loads the module on first use, so the audio
// stack's many libraries are no part of its start-up.
#pragma once

#include <functional>

#include "ui/midi_port.h"
#include "ui/sound_port.h"

namespace device_module {

// A MIDI input whose bytes arrive on another thread: notify is called there, and drain() then
// hands the bytes to onBytes on the program's thread.
class MidiDevice : public ui::MidiInput {
  public:
    virtual void drain() = 0;
    // Whether bytes wait for drain(), as they do while the program is busy with a dialog.
    virtual bool waiting() const = 0;
};

// ui::Sound* harmovel_make_sound() and MidiDevice* harmovel_make_midi(std::function<void()>).
inline constexpr const char* kMakeSound = "harmovel_make_sound";
inline constexpr const char* kMakeMidi = "harmovel_make_midi";

}  // namespace device_module
