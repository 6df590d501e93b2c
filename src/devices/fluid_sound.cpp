/*
 * Plays phrases through one synthesizer, built on the first play() that finds a SoundFont and an
 * audio device, and kept until another SoundFont is chosen.
 */
#include "devices/fluid_sound.h"

#include "devices/alsa_quiet.h"
#include "devices/fluid_phrase.h"
#include "devices/soundfonts.h"

namespace devices {

FluidSound::FluidSound() {
    quietalsa();
}
FluidSound::~FluidSound() = default;

ui::SoundResult FluidSound::play(const ui::Phrase& phrase) {
    if (noAudio_) return ui::SoundResult::NoAudio;
    if (!synth_) {
        const std::optional<std::string> font = chosen_.empty() ? findsoundfont() : chosen_;
        if (!font) return ui::SoundResult::NoSoundFont;
        auto synth = std::make_unique<FluidPhrase>(*font);
        if (!synth->loaded()) return ui::SoundResult::NoSoundFont;
        if (!synth->startaudio()) {
            // This failure is remembered, while a missing SoundFont is looked for again on the
            // next phrase.
            noAudio_ = true;
            return ui::SoundResult::NoAudio;
        }
        synth_ = std::move(synth);
    }
    synth_->schedule(phrase);
    return ui::SoundResult::Played;
}

bool FluidSound::useSoundFont(const std::string& path) {
    // Loaded once here to tell the user at once whether it is a SoundFont.
    if (!FluidPhrase(path, 8000).loaded()) return false;
    chosen_ = path;
    // Dropped so that the next play() builds a synthesizer from the new file.
    synth_.reset();
    return true;
}

}  // namespace devices
