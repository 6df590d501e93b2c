// The fingering marks: where the readouts' notes lie on the fretboard within the capo window.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace strings {

// Every fretboard cell back to the window background.
void gureset(forms::MainForm& m);
// Redraws every mark and the capo bar.
void guitarcolor(forms::MainForm& m, forms::SharedState& s);

}  // namespace strings
