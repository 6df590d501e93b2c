// What the program asks of the platform's sound: to start a phrase of notes in a General MIDI
// sound and to use another SoundFont. Playing never waits for the sound to end. The recording
// port of the tests keeps every phrase and answers with a scripted result.
#pragma once

#include <string>
#include <vector>

namespace ui {

struct SoundNote {
    int key = 60;  // MIDI key, 60 middle C
    int onsetMs = 0;
    int lengthMs = 0;
    bool operator==(const SoundNote&) const = default;
};

struct Phrase {
    int program = 0;  // General MIDI program, 0 the grand piano
    std::vector<SoundNote> notes;
};

enum class SoundResult { Played, NoAudio, NoSoundFont };

class Sound {
  public:
    virtual ~Sound() = default;
    // Starts the phrase and returns at once.
    virtual SoundResult play(const Phrase& phrase) = 0;
    // Uses this SoundFont file from now on; false when it is no SoundFont.
    virtual bool useSoundFont(const std::string& path) = 0;
    // The audio output to play through from the next phrase on: an id of sound/audio_outputs.h,
    // or empty for the first that opens.
    virtual void chooseOutput(const std::string& output) = 0;
    // The id of the output playing now; empty while none is open.
    virtual std::string outputInUse() const = 0;
};

class RecordingSound : public Sound {
  public:
    SoundResult play(const Phrase& phrase) override {
        phrases.push_back(phrase);
        return result;
    }
    bool useSoundFont(const std::string& path) override {
        fonts.push_back(path);
        return fontLoads;
    }
    void chooseOutput(const std::string& output) override { chosenOutput = output; }
    std::string outputInUse() const override { return inUse; }

    SoundResult result = SoundResult::Played;
    bool fontLoads = true;
    std::vector<Phrase> phrases;
    std::vector<std::string> fonts;
    std::string chosenOutput;
    std::string inUse;
};

}  // namespace ui
