// The help viewer's event table.
#pragma once

#include "help/help_viewer_form.h"

namespace program {

class Program;
// Wires the viewer and runs its load event, as it opens.
void wireHelpViewer(Program& p, help::HelpViewerForm& f);

}  // namespace program
