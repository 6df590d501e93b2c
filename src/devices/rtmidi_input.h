// The program's MIDI input through RtMidi, on the ALSA sequencer and on JACK, whichever of them
// runs: the ports of both are listed, and the virtual port is made on each. Bytes arrive on
// RtMidi's own threads; they are kept and the notify function is called there, whose task is to
// have drain() run on the program's thread, which hands them to onBytes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device_module/module_api.h"

class RtMidiIn;

namespace devices {

// Whether a listed port is one of the program's own: its client "harmovel", which JACK calls
// "harmovel-01" and so on where the name is taken; other programs' names may begin so too.
bool ownMidiPort(const std::string& name);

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
    struct ListedPort {
        int api;  // an RtMidi::Api
        std::string name;
    };
    static void received(double, std::vector<unsigned char>* message, void* self);
    // Starts listening on the client, already open on its port.
    void listen(std::unique_ptr<RtMidiIn> in);

    std::function<void()> notify_;
    std::vector<std::unique_ptr<RtMidiIn>> inputs_;
    std::vector<ListedPort> listed_;  // the ports of the last list, as they were shown
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> pending_;
};

}  // namespace devices
