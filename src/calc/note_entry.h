// Note entry: the single door through which every entered note reaches the readouts, and the
// reset of the calculator.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace calc {

// 0 to 24 enter a key's note; 25 (the Reset key) and any number that stays 13 or more reset.
void noteentry(forms::MainForm& m, forms::SharedState& s, int ent);

}  // namespace calc
