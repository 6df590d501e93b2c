#include "devices/rtmidi_input.h"

#include <RtMidi.h>

#include <filesystem>

#include "devices/alsa_quiet.h"
#include "devices/jack_server.h"

namespace devices {

namespace {

constexpr const char* kClientName = "harmovel";

// RtMidi reports errors to stderr unless it is given a callback; the program tells the user.
void quiet(RtMidiError::Type, const std::string&, void*) {}

constexpr const char* kSequencerDevice = "/dev/snd/seq";

struct MidiSystem {
    RtMidi::Api api;
    const char* prefix;  // before each port's name in the list
};
constexpr MidiSystem kSystems[] = {{RtMidi::LINUX_ALSA, "ALSA: "}, {RtMidi::UNIX_JACK, "JACK: "}};

// Without the device or the server, RtMidi would only fail, and say so on stderr.
bool runs(RtMidi::Api api) {
    if (api == RtMidi::UNIX_JACK) return jackRunning();
    std::error_code ec;
    return std::filesystem::exists(kSequencerDevice, ec);
}

// A new input client on that system, or nullptr when it does not run.
std::unique_ptr<RtMidiIn> client(RtMidi::Api api) {
    if (!runs(api)) return nullptr;
    quietAlsa();
    try {
        auto in = std::make_unique<RtMidiIn>(api, kClientName);
        in->setErrorCallback(quiet, nullptr);
        return in;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

}  // namespace

bool ownMidiPort(const std::string& name) {
    const std::string client = name.substr(0, name.find(':'));
    if (!client.starts_with(kClientName)) return false;
    const std::string rest = client.substr(std::string_view(kClientName).size());
    return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                            rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

RtMidiInput::RtMidiInput(std::function<void()> notify) : notify_(std::move(notify)) {
    prepareJack();
}

RtMidiInput::~RtMidiInput() {
    close();
}

std::optional<std::vector<std::string>> RtMidiInput::ports() {
    bool any = false;
    std::vector<std::string> names;
    listed_.clear();
    for (const MidiSystem& system : kSystems) {
        const std::unique_ptr<RtMidiIn> probe = client(system.api);
        if (!probe) continue;
        any = true;
        const unsigned int count = probe->getPortCount();
        for (unsigned int i = 0; i < count; ++i) {
            const std::string name = probe->getPortName(i);
            // The program's own ports are no input to it.
            if (name.empty() || ownMidiPort(name)) continue;
            names.push_back(system.prefix + name);
            listed_.push_back({system.api, name});
        }
    }
    if (!any) return std::nullopt;
    return names;
}

void RtMidiInput::listen(std::unique_ptr<RtMidiIn> in) {
    in->ignoreTypes(true, true, true);  // system exclusive, timing and sensing carry no notes
    in->setCallback(received, this);
    inputs_.push_back(std::move(in));
}

bool RtMidiInput::open(int port) {
    close();
    if (port < 0 || port >= static_cast<int>(listed_.size())) return false;
    const ListedPort& wanted = listed_[static_cast<std::size_t>(port)];
    const auto api = static_cast<RtMidi::Api>(wanted.api);
    std::unique_ptr<RtMidiIn> in = client(api);
    if (!in) return false;
    try {
        // Found again by its name: the system's numbering may have changed since the list.
        const unsigned int count = in->getPortCount();
        for (unsigned int i = 0; i < count; ++i) {
            if (in->getPortName(i) != wanted.name) continue;
            in->openPort(i, "input");
            if (!in->isPortOpen()) return false;
            listen(std::move(in));
            return true;
        }
    } catch (const RtMidiError&) {
    }
    return false;
}

bool RtMidiInput::openVirtual(const std::string& name) {
    close();
    for (const MidiSystem& system : kSystems) {
        std::unique_ptr<RtMidiIn> in = client(system.api);
        if (!in) continue;
        try {
            // RtMidi reads a virtual port as unconnected: it is open once made.
            in->openVirtualPort(name);
            listen(std::move(in));
        } catch (const RtMidiError&) {
        }
    }
    return !inputs_.empty();
}

void RtMidiInput::close() {
    for (const std::unique_ptr<RtMidiIn>& in : inputs_) {
        in->cancelCallback();
        in->closePort();
    }
    inputs_.clear();
    const std::lock_guard lock(mutex_);
    pending_.clear();
}

void RtMidiInput::received(double, std::vector<unsigned char>* message, void* self) {
    auto& input = *static_cast<RtMidiInput*>(self);
    bool first = false;
    {
        const std::lock_guard lock(input.mutex_);
        first = input.pending_.empty();
        input.pending_.insert(input.pending_.end(), message->begin(), message->end());
    }
    // One notice per batch: the bytes that follow join the batch until it is drained.
    if (first && input.notify_) input.notify_();
}

bool RtMidiInput::waiting() const {
    const std::lock_guard lock(mutex_);
    return !pending_.empty();
}

void RtMidiInput::drain() {
    std::vector<std::uint8_t> bytes;
    {
        const std::lock_guard lock(mutex_);
        bytes.swap(pending_);
    }
    if (!bytes.empty() && onBytes) onBytes(bytes);
}

}  // namespace devices
