// What the sound menu plays, read from the main window: the readouts' notes on the keyboard, and
// the marked primary place on each string, from the lowest string to the highest.
#pragma once

#include <vector>

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace sound {

// The keys of the readouts note(0) to note(5), as keyboardKeys() places them.
std::vector<int> readoutKeys(const forms::MainForm& m);

// One key per string that has a primary mark: its lowest dark place, sounding at the string's
// open pitch plus the fret, the bottom row first.
std::vector<int> strumKeys(const forms::MainForm& m, const forms::SharedState& s);

// The General MIDI program of the instrument the main window shows.
int strumProgram(const forms::MainForm& m);

}  // namespace sound
