// The "Sound" menu: hearing the chord shown (together, in turn, strummed), choosing the MIDI
// input and the SoundFont. A failure to sound is told once; the program carries on without it.
#pragma once

#include <string_view>
#include <vector>

#include "forms/main_form.h"

namespace program {

class Program;

// The settings file that keeps the SoundFont the user chose, in the start-up directory.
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

void wireSoundMenu(Program& p, forms::MainForm& m);

}  // namespace program
