// The devices module opened on first use: the real module answers through the program's sound
// and MIDI input, and a missing or foreign file leaves the program without audio or MIDI, said
// once, rather than failing.
#include "device_module/loaded_devices.h"

#include <gtest/gtest.h>

namespace {

using device_module::DeviceModule;
using device_module::LoadedMidi;
using device_module::LoadedSound;

TEST(DeviceModule, TheBuiltModuleAnswers) {
    DeviceModule module(HARMOVEL_DEVICES_MODULE);
    LoadedSound sound(module);
    LoadedMidi midi(module, [] {});
    // No such SoundFont, but the answer comes from the module.
    EXPECT_FALSE(sound.useSoundFont("/nonexistent/none.sf2"));
    EXPECT_EQ(module.failure(), "");
    midi.ports();  // a list, or nothing where the system has no sequencer
    EXPECT_FALSE(midi.waiting());
    midi.close();
}

TEST(DeviceModule, WithoutTheModuleThereIsNoAudioAndNoMidi) {
    for (const char* file : {"/nonexistent/harmovel-devices.so", "libm.so.6"}) {
        SCOPED_TRACE(file);
        DeviceModule module(file);
        LoadedSound sound(module);
        LoadedMidi midi(module, [] {});
        EXPECT_EQ(sound.play({}), ui::SoundResult::NoAudio);
        EXPECT_FALSE(sound.useSoundFont("/usr/share/sounds/sf2/FluidR3_GM.sf2"));
        EXPECT_EQ(midi.ports(), std::nullopt);
        EXPECT_FALSE(midi.open(0));
        EXPECT_FALSE(midi.openVirtual("harmovel"));
        midi.close();
        midi.drain();
        EXPECT_FALSE(midi.waiting());
        EXPECT_NE(module.failure(), "");
    }
}

TEST(DeviceModule, AForeignLibraryIsRefusedByName) {
    DeviceModule module("libm.so.6");
    EXPECT_EQ(module.makeSound(), nullptr);
    EXPECT_EQ(module.failure(),
              "libm.so.6: not the program's module, it has no harmovel_make_sound");
}

TEST(DeviceModule, TheInstalledPlaceIsBesideTheProgramsFolder) {
    const auto file = DeviceModule::besideProgram();
    EXPECT_EQ(file.filename(), "harmovel-devices.so");
    EXPECT_EQ(file.parent_path().filename(), "harmovel");
    EXPECT_EQ(file.parent_path().parent_path().filename(), "lib");
}

}  // namespace
