// The "Sound" menu: hearing the chord shown (together, in turn, strummed), choosing the audio
// output, the MIDI input and the SoundFont. A failure to sound is told once, and again only after
// sound was once heard; the program carries on without it.
#pragma once

#include <string_view>
#include <vector>

#include "forms/main_form.h"

namespace program {

class Program;

// The section of the program's own settings that keeps the output and the SoundFont chosen.
inline constexpr const char* kSoundSection = "sound";
// Where earlier versions kept the SoundFont chosen, read when the settings name none.
inline constexpr std::string_view kSoundFontFile = "harmovel-sound.txt";

void mnuplaychord_Click(Program& p);
void mnuplayturn_Click(Program& p);
void mnustrum_Click(Program& p);
// Strums the keys given, bass side first, with the instrument's sound, as the menu's Strum does.
void playShape(Program& p, const std::vector<int>& keys);
// Fills the MIDI input list from the system's ports.
void mnumidi_Click(Program& p);
void mnumidioff_Click(Program& p);
void mnumidivirtual_Click(Program& p);
void mnumidiport_Click(Program& p, int index);
void mnusoundfont_Click(Program& p);
// Shows the output in use and the one chosen.
void mnuoutput_Click(Program& p);
// index -1: Automatic; otherwise an output of sound::kAudioOutputs.
void mnuoutputchoice_Click(Program& p, int index);

void wireSoundMenu(Program& p, forms::MainForm& m);

}  // namespace program
