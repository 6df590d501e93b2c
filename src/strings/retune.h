// The string retune: the retune window's choice becomes the open note of the string whose nut
// cell was clicked.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace strings {

// Gives string retunestring the open note retunenote (1 to 12, C to B); 0 retunes nothing.
void stringretune(forms::MainForm& m, forms::SharedState& s);

}  // namespace strings
