// The sound and MIDI ports the program was given, and what the sound menu keeps between events:
// the MIDI stream's state, the keys held down, and which notices about sound were given.
#pragma once

#include <string>
#include <vector>

#include "midi/held_notes.h"
#include "midi/midi_stream.h"
#include "ui/midi_port.h"
#include "ui/sound_port.h"

namespace program {

struct SoundSession {
    SoundSession(ui::Sound& s, ui::MidiInput& m) : sound(s), midi(m) {}

    ui::Sound& sound;
    ui::MidiInput& midi;

    midi::StreamState stream;
    midi::HeldNotes held;
    bool settingsRead = false;  // the chosen output and SoundFont have been read and applied
    std::string chosenOutput;   // an id of sound/audio_outputs.h, or empty for the first that opens
    // The notice that nothing can be heard has been shown, and nothing was heard since.
    bool failureShown = false;
    bool noOutput = false;               // the last phrase found no output that opens
    std::vector<std::string> portNames;  // the system's ports as the list shows them
    std::string openPort;                // the open system port's name, or empty
    std::string gonePort;                // the open port that went away, or empty
    bool virtualOpen = false;            // the program's own port is open
};

// Ports for a program without sound and MIDI: nothing sounds, and there is no MIDI system.
ui::Sound& silentSound();
ui::MidiInput& noMidi();

}  // namespace program
