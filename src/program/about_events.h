// The about box's event table.
#pragma once

#include "help/about_form.h"

namespace program {

class Program;
// Wires the box and runs its load event, as it opens.
void wireAboutBox(Program& p, help::AboutForm& f);

}  // namespace program
