// The capo list and its arrows, and the capo bar drawn across the fretboard.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace strings {

// Places the capo bar for a fret 0 to 15 (0 hides it) in the view in force.
void getcapo(forms::MainForm& m, int fret);
void presetup(forms::MainForm& m, forms::SharedState& s);
void presetdown(forms::MainForm& m, forms::SharedState& s);
// The arrows always move the capo towards the body of the drawn instrument.
void optu_Click(forms::MainForm& m, forms::SharedState& s);
void optd_Click(forms::MainForm& m, forms::SharedState& s);

}  // namespace strings
