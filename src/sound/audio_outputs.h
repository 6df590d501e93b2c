// The audio outputs the program can play through, in the order they are tried when the user has
// chosen none: PulseAudio (which PipeWire desktops serve too), JACK, ALSA, then SDL2.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct AudioOutput {
    std::string_view id;       // the synthesizer's name for its driver, kept in the settings
    std::string_view caption;  // as the Sound menu shows it
};

inline constexpr std::array<AudioOutput, 4> kAudioOutputs{
    {{"pulseaudio", "PulseAudio"}, {"jack", "JACK"}, {"alsa", "ALSA"}, {"sdl2", "SDL2"}}};

// The outputs to try, first to last: the one chosen alone, or all in order when none (or one
// this program does not know) is chosen. Inline: the devices module uses it too.
inline std::vector<std::string> outputsToTry(std::string_view chosen) {
    for (const AudioOutput& output : kAudioOutputs)
        if (output.id == chosen) return {std::string(chosen)};
    std::vector<std::string> all;
    for (const AudioOutput& output : kAudioOutputs) all.emplace_back(output.id);
    return all;
}

// The menu's caption of an output id; the id itself when it is unknown.
inline std::string_view outputCaption(std::string_view id) {
    for (const AudioOutput& output : kAudioOutputs)
        if (output.id == id) return output.caption;
    return id;
}

}  // namespace sound
