#include "devices/rtmidi_input.h"

#include <RtMidi.h>

#include <filesystem>

#include "devices/alsa_quiet.h"

namespace devices {

namespace {

constexpr const char* kClientName = "harmovel";

// RtMidi reports errors to stderr unless it is given a callback; the program tells the user.
void quiet(RtMidiError::Type, const std::string&, void*) {}

constexpr const char* kSequencerDevice = "/dev/snd/seq";

// A new input client, or nullptr when the system has no sequencer.
std::unique_ptr<RtMidiIn> client() {
    // Without the device RtMidi would only fail, and say so on stderr.
    std::error_code ec;
    if (!std::filesystem::exists(kSequencerDevice, ec)) return nullptr;
    quietalsa();
    try {
        auto in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kClientName);
        in->setErrorCallback(quiet, nullptr);
        return in;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

}  // namespace

RtMidiInput::RtMidiInput(std::function<void()> notify) : notify_(std::move(notify)) {}

RtMidiInput::~RtMidiInput() {
    close();
}

std::optional<std::vector<std::string>> RtMidiInput::ports() {
    const std::unique_ptr<RtMidiIn> probe = client();
    if (!probe) return std::nullopt;
    std::vector<std::string> names;
    portIndex_.clear();
    const unsigned int count = probe->getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
        const std::string name = probe->getPortName(i);
        // The program's own ports are no input to it.
        if (name.empty() || name.starts_with(kClientName)) continue;
        names.push_back(name);
        portIndex_.push_back(static_cast<int>(i));
    }
    return names;
}

bool RtMidiInput::start(const std::function<void(RtMidiIn&)>& how, bool connects) {
    close();
    std::unique_ptr<RtMidiIn> in = client();
    if (!in) return false;
    try {
        how(*in);
        if (connects && !in->isPortOpen()) return false;
        in->ignoreTypes(true, true, true);  // system exclusive, timing and sensing carry no notes
        in->setCallback(received, this);
    } catch (const RtMidiError&) {
        return false;
    }
    in_ = std::move(in);
    return true;
}

bool RtMidiInput::open(int port) {
    if (port < 0 || port >= static_cast<int>(portIndex_.size())) return false;
    const auto index = static_cast<unsigned int>(portIndex_[static_cast<std::size_t>(port)]);
    return start([index](RtMidiIn& in) { in.openPort(index, "input"); }, true);
}

bool RtMidiInput::openVirtual(const std::string& name) {
    // RtMidi reads a virtual port as unconnected: it is open once made.
    return start([&name](RtMidiIn& in) { in.openVirtualPort(name); }, false);
}

void RtMidiInput::close() {
    if (in_) {
        in_->cancelCallback();
        in_->closePort();
        in_.reset();
    }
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
