// The two-octave keyboard: entering notes by key clicks and showing the readouts' notes as marks.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace calc {

void key_Click(forms::MainForm& m, forms::SharedState& s, int index);
// Every piano key to its rest colour.
void keyreset(forms::MainForm& m);
// Marks the keys of the readouts note(0) to note(5): dark in the lower octave, light above.
void keyupdate(forms::MainForm& m);

}  // namespace calc
