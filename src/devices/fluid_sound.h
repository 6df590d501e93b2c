// The program's sound: FluidSynth playing through the system's audio output. The synthesizer
// and the audio device are made on the first phrase; when either is missing, every phrase says
// so and nothing waits for it.
#pragma once

#include <memory>
#include <string>

#include "ui/sound_port.h"

namespace devices {

class FluidPhrase;

class FluidSound : public ui::Sound {
  public:
    FluidSound();
    ~FluidSound() override;

    ui::SoundResult play(const ui::Phrase& phrase) override;
    bool useSoundFont(const std::string& path) override;

  private:
    std::unique_ptr<FluidPhrase> synth_;
    std::string chosen_;  // the user's SoundFont, before the standard places
    bool noAudio_ = false;
};

}  // namespace devices
