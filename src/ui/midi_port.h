// What the program asks of the platform's MIDI input: the system's input ports, opening one of
// them or a virtual port of its own, and the bytes that arrive, always delivered on the program's
// own thread. The recording port of the tests lists scripted ports and feeds scripted bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

class MidiInput {
  public:
    virtual ~MidiInput() = default;
    // The names of the input ports; nothing when the system has no MIDI at all.
    virtual std::optional<std::vector<std::string>> ports() = 0;
    // Opens the port of that index in the last ports() list, closing any other; false on failure.
    virtual bool open(int port) = 0;
    // Opens a port that other programs connect to, closing any other; false on failure.
    virtual bool openVirtual(const std::string& name) = 0;
    virtual void close() = 0;

    // Receives the bytes of the open port.
    std::function<void(std::span<const std::uint8_t>)> onBytes;
};

class RecordingMidi : public MidiInput {
  public:
    std::optional<std::vector<std::string>> ports() override { return portNames; }
    bool open(int port) override {
        opened = portNames && port >= 0 && port < static_cast<int>(portNames->size())
                     ? (*portNames)[static_cast<std::size_t>(port)]
                     : std::string();
        return !opened.empty();
    }
    bool openVirtual(const std::string& name) override {
        opened = "virtual " + name;
        return true;
    }
    void close() override { opened.clear(); }

    // Delivers bytes as the open port would.
    void feed(std::span<const std::uint8_t> bytes) {
        if (!opened.empty() && onBytes) onBytes(bytes);
    }

    std::optional<std::vector<std::string>> portNames = std::vector<std::string>{};
    std::string opened;  // the open port's name, "virtual NAME", or empty
};

}  // namespace ui
