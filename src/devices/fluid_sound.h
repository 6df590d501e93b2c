// The program's sound: FluidSynth playing through the system's audio output. The output is
// opened at a phrase, and tried again at every later phrase while none opens or after the one
// that played went away; the SoundFont is
// loaded once an output plays, once, and again only when the user chooses another.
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
    void chooseOutput(const std::string& output) override;
    std::string outputInUse() const override;

  private:
    bool openOutput();

    std::unique_ptr<FluidPhrase> synth_;
    std::string chosenFont_;  // the user's SoundFont, before the standard places
    std::string loadedFont_;  // the SoundFont loaded now, or empty
    std::string failedFont_;  // the last one that did not load, not tried again
    std::string chosenOutput_;
    std::string output_;  // the output playing now, or empty
};

}  // namespace devices
