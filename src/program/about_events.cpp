/*
 * Connects the about box's buttons, then runs its load step with the current screen size.
 */
#include "program/about_events.h"

#include "help/about.h"
#include "program/program.h"

namespace program {

void wireAboutBox(Program& p, help::AboutForm& f) {
    f.cmdOK.onClick = [&f] { f.closeBox(); };
    f.cmdSysInfo.onClick = [&p] { help::StartSysInfo(p.platform); };
    help::Form_Load(f, p.platform.screen());
}

}  // namespace program
