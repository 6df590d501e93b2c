// The basic help window's event table.
#pragma once

#include "help/basic_help_form.h"

namespace program {

class Program;
// Wires the window and centres it, as it opens.
void wireBasicHelp(Program& p, help::BasicHelpForm& f);

}  // namespace program
