// The custom data file beside the program: the user's instruments and the settings snapshot.
#pragma once

#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

// Reads the data file of the start-up directory into the shared state.
void loadcustom(forms::SharedState& s, ui::Platform& platform);
// Parses the data text and restores the settings snapshot it holds.
void getinstring(forms::SharedState& s);

}  // namespace files
