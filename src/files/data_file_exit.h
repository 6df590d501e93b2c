// The data file at the program exit: written when something changed, never over a file the
// start-up did not read whole unless the user changed the records or the settings, and then only
// once the old file is kept, byte for byte, in harmovel.txt.bak.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

void saveCustomAtExit(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

}  // namespace files
