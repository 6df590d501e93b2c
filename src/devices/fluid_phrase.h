// A FluidSynth synthesizer with its sequencer, loaded with one SoundFont: it schedules phrases,
// and renders them into a buffer without any audio device, which is how the tests hear it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/sound_port.h"

namespace devices {

class FluidPhrase {
  public:
    // sampleRate 0 keeps FluidSynth's own. The SoundFont is loaded at once: see loaded().
    FluidPhrase(const std::string& soundfont, int sampleRate = 0);
    ~FluidPhrase();
    FluidPhrase(const FluidPhrase&) = delete;
    FluidPhrase& operator=(const FluidPhrase&) = delete;

    bool loaded() const;
    // Silences what still sounds and schedules the phrase from now on.
    void schedule(const ui::Phrase& phrase);
    // Starts an audio device that plays the synthesizer; false when there is none.
    bool startaudio();
    // The next frames, left and right mixed to one channel.
    std::vector<float> render(int frames);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The phrase rendered offline for lengthMs: one mono channel at sampleRate.
std::vector<float> renderphrase(const ui::Phrase& phrase, const std::string& soundfont,
                                int sampleRate, int lengthMs);

}  // namespace devices
