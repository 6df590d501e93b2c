/*
 * Passes calls on to a sound or MIDI device that device() makes on first need and then keeps. If
 * making it fails, the pointer stays null and the next call that needs a device asks the module
 * again. Closing, draining and status queries use only a device that already exists.
 */
#include "device_module/loaded_devices.h"

namespace device_module {

ui::Sound* LoadedSound::device() {
    if (!sound_) {
        sound_ = module_.makeSound();
        // Hands over a choice made before the device existed, which chooseOutput could only store.
        if (sound_) sound_->chooseOutput(output_);
    }
    return sound_.get();
}

void LoadedSound::chooseOutput(const std::string& output) {
    output_ = output;
    if (sound_) sound_->chooseOutput(output);
}

std::string LoadedSound::outputInUse() const {
    return sound_ ? sound_->outputInUse() : std::string();
}

ui::SoundResult LoadedSound::play(const ui::Phrase& phrase) {
    ui::Sound* sound = device();
    return sound != nullptr ? sound->play(phrase) : ui::SoundResult::NoAudio;
}

bool LoadedSound::useSoundFont(const std::string& path) {
    ui::Sound* sound = device();
    return sound != nullptr && sound->useSoundFont(path);
}

MidiDevice* LoadedMidi::device() {
    if (!input_) {
        input_ = module_.makeMidi(notify_);
        if (input_) {
            // Looks up onBytes at each delivery, so a handler set or replaced later takes effect.
            // It captures this, so the object must stay at its address.
            input_->onBytes = [this](std::span<const std::uint8_t> bytes) {
                if (onBytes) onBytes(bytes);
            };
        }
    }
    return input_.get();
}

std::optional<std::vector<std::string>> LoadedMidi::ports() {
    MidiDevice* input = device();
    if (input == nullptr) return std::nullopt;
    return input->ports();
}

bool LoadedMidi::open(int port) {
    MidiDevice* input = device();
    return input != nullptr && input->open(port);
}

bool LoadedMidi::openVirtual(const std::string& name) {
    MidiDevice* input = device();
    return input != nullptr && input->openVirtual(name);
}

void LoadedMidi::close() {
    if (input_) input_->close();
}

void LoadedMidi::drain() {
    if (input_) input_->drain();
}

bool LoadedMidi::waiting() const {
    return input_ && input_->waiting();
}

}  // namespace device_module
