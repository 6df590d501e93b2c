// The program's MIDI input through RtMidi on the ALSA sequencer. Bytes arrive on RtMidi's own
// thread; they are kept and the notify function is called there, whose task is to have drain()
// run on the program's thread, which hands them to onBytes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "device_module/module_api.h"

class RtMidiIn;

namespace devices {

class RtMidiInput : public device_module::MidiDevice {
  public:
    explicit RtMidiInput(std::function<void()> notify);
    ~RtMidiInput() override;

    std::optional<std::vector<std::string>> ports() override;
    bool open(int port) override;
    bool openVirtual(const std::string& name) override;
    void close() override;

    // On the program's thread: hands the bytes received so far to onBytes.
    void drain() override;
    bool waiting() const override;

  private:
    static void received(double, std::vector<unsigned char>* message, void* self);
    // Opens a new client's port as `how` says; `connects`: it must then read as open.
    bool start(const std::function<void(RtMidiIn&)>& how, bool connects);

    std::function<void()> notify_;
    std::unique_ptr<RtMidiIn> in_;
    std::vector<int> portIndex_;  // the RtMidi port of each listed port
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> pending_;
};

}  // namespace devices
