#include "program/sound_session.h"

namespace program {

namespace {

class SilentSound : public ui::Sound {
  public:
    ui::SoundResult play(const ui::Phrase&) override { return ui::SoundResult::NoAudio; }
    bool useSoundFont(const std::string&) override { return false; }
    void chooseOutput(const std::string&) override {}
    std::string outputInUse() const override { return {}; }
};

class NoMidi : public ui::MidiInput {
  public:
    std::optional<std::vector<std::string>> ports() override { return std::nullopt; }
    bool open(int) override { return false; }
    bool openVirtual(const std::string&) override { return false; }
    void close() override {}
};

}  // namespace

// Neither keeps any state of its own, so every program without devices may share them.
ui::Sound& silentSound() {
    static SilentSound sound;
    return sound;
}

ui::MidiInput& noMidi() {
    static NoMidi midi;
    return midi;
}

}  // namespace program
