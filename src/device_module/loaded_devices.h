// The program's sound and MIDI input as the devices module makes them, made on their first use.
// Without the module a phrase finds no audio and the system no MIDI, as they would on a machine
// with neither.
#pragma once

#include <memory>

#include "device_module/device_module.h"

namespace device_module {

class LoadedSound : public ui::Sound {
  public:
    explicit LoadedSound(DeviceModule& module) : module_(module) {}

    ui::SoundResult play(const ui::Phrase& phrase) override;
    bool useSoundFont(const std::string& path) override;
    // Kept until the module is opened: choosing opens nothing.
    void chooseOutput(const std::string& output) override;
    std::string outputInUse() const override;

  private:
    ui::Sound* device();

    DeviceModule& module_;
    std::unique_ptr<ui::Sound> sound_;
    std::string output_;
};

class LoadedMidi : public MidiDevice {
  public:
    LoadedMidi(DeviceModule& module, std::function<void()> notify)
        : module_(module), notify_(std::move(notify)) {}

    std::optional<std::vector<std::string>> ports() override;
    bool open(int port) override;
    bool openVirtual(const std::string& name) override;
    void close() override;
    void drain() override;
    bool waiting() const override;

  private:
    MidiDevice* device();

    DeviceModule& module_;
    std::function<void()> notify_;
    std::unique_ptr<MidiDevice> input_;
};

}  // namespace device_module
