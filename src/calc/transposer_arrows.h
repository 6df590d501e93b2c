// The transposer's arrows: shifting its two rows, and moving the entered notes with the lower row.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace calc {

void topl_Click(forms::MainForm& m, forms::SharedState& s);
void topr_Click(forms::MainForm& m, forms::SharedState& s);
void botl_Click(forms::MainForm& m, forms::SharedState& s);
void botr_Click(forms::MainForm& m, forms::SharedState& s);
// Moves every entered note by ent semitones and names the chord again.
void transpose(forms::MainForm& m, forms::SharedState& s, int ent);

}  // namespace calc
