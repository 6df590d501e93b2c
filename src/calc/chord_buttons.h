// The chord-type buttons: building a chord on the root shown in note(0).
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace calc {

void findchord(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform, int index);

}  // namespace calc
