// A FluidSynth synthesizer with its sequencer: it schedules phrases and plays them through an
// audio output, or renders them into a buffer without any, which is how the tests hear it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/sound_port.h"

namespace devices {

class FluidPhrase {
  public:
    // sampleRate 0 keeps FluidSynth's own. Nothing is loaded and nothing plays yet.
    explicit FluidPhrase(int sampleRate = 0);
    ~FluidPhrase();
    FluidPhrase(const FluidPhrase&) = delete;
    FluidPhrase& operator=(const FluidPhrase&) = delete;

    // Whether the file's header is that of a SoundFont (.sf2 or .sf3), without loading it.
    static bool isSoundFont(const std::string& path);
    // Loads the SoundFont in place of any loaded before; false when it cannot be loaded.
    bool load(const std::string& soundFont);
    // Silences what still sounds and schedules the phrase from now on.
    void schedule(const ui::Phrase& phrase);
    // Starts playing through FluidSynth's audio driver of that name (pulseaudio, jack, alsa,
    // sdl2), in place of any other; false when it does not open.
    bool startAudio(const std::string& driver);
    void stopAudio();
    // Whether an output plays; false once its server went away.
    bool playing() const;
    // The next frames, left and right mixed to one channel.
    std::vector<float> render(int frames);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The phrase rendered offline for lengthMs: one mono channel at sampleRate; empty when the
// SoundFont cannot be loaded.
std::vector<float> renderPhrase(const ui::Phrase& phrase, const std::string& soundFont,
                                int sampleRate, int lengthMs);

}  // namespace devices
