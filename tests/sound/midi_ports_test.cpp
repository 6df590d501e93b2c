// Which MIDI ports the list leaves out as the program's own.
#include <gtest/gtest.h>

#include "devices/rtmidi_input.h"

namespace {

TEST(MidiPorts, OnlyTheProgramsOwnClientIsLeftOut) {
    struct Row {
        const char* name;
        bool own;
    };
    const Row rows[] = {
        {"harmovel:harmovel 128:0", true},  // the ALSA sequencer's name of the virtual port
        {"harmovel:harmovel", true},        // JACK's
        {"harmovel-01:harmovel", true},     // JACK's, the name taken by the program's audio
        {"harmovel-keys:out", false},      {"harmovelo:out", false},
        {"harmovel-:out", false},          {"Keystation 49:Keystation 49 MIDI 1 20:0", false},
        {"system:midi_capture_1", false},
    };
    for (const Row& row : rows) EXPECT_EQ(devices::ownMidiPort(row.name), row.own) << row.name;
}

}  // namespace
