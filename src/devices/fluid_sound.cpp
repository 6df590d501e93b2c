/*
 * Plays a phrase in steps: get an output, get a SoundFont loaded, then schedule the notes; failing
 * either of the first two ends the attempt with its own result. The synthesizer is made at the
 * first phrase and kept, while the choices of output and SoundFont are recorded for the next
 * play().
 */
#include "devices/fluid_sound.h"

#include "devices/alsa_quiet.h"
#include "devices/fluid_phrase.h"
#include "devices/jack_server.h"
#include "devices/soundfonts.h"
#include "sound/audio_outputs.h"

namespace devices {

FluidSound::FluidSound() {
    quietAlsa();
    prepareJack();
}
FluidSound::~FluidSound() = default;

bool FluidSound::openOutput() {
    for (const std::string& output : sound::outputsToTry(chosenOutput_)) {
        if (synth_->startAudio(output)) {
            output_ = output;
            return true;
        }
    }
    return false;
}

ui::SoundResult FluidSound::play(const ui::Phrase& phrase) {
    if (!synth_) synth_ = std::make_unique<FluidPhrase>();
    // The SoundFont waits for an output: without one, loading it would only cost time.
    if (!synth_->playing() && !openOutput()) return ui::SoundResult::NoAudio;
    const std::optional<std::string> font = chosenFont_.empty() ? findSoundFont() : chosenFont_;
    if (!font) return ui::SoundResult::NoSoundFont;
    if (*font != loadedFont_) {
        // Spares a failed load at every phrase; useSoundFont clears the mark, so choosing the same
        // file again retries it.
        if (*font == failedFont_) return ui::SoundResult::NoSoundFont;
        if (!synth_->load(*font)) {
            failedFont_ = *font;
            // load() drops the previous SoundFont before trying the new one, so none is loaded
            // now.
            loadedFont_.clear();
            return ui::SoundResult::NoSoundFont;
        }
        loadedFont_ = *font;
    }
    synth_->schedule(phrase);
    return ui::SoundResult::Played;
}

bool FluidSound::useSoundFont(const std::string& path) {
    // Only the header is read here; the SoundFont itself is loaded at the next phrase.
    if (!FluidPhrase::isSoundFont(path)) return false;
    chosenFont_ = path;
    failedFont_.clear();
    return true;
}

void FluidSound::chooseOutput(const std::string& output) {
    // Repeating the current choice must not cut off a phrase that still sounds.
    if (output == chosenOutput_) return;
    chosenOutput_ = output;
    // Once stopped, playing() is false, so the next phrase opens an output from the new choice.
    if (synth_) synth_->stopAudio();
    output_.clear();
}

std::string FluidSound::outputInUse() const {
    return synth_ && synth_->playing() ? output_ : std::string();
}

}  // namespace devices
