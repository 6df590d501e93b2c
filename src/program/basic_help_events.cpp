#include "program/basic_help_events.h"

#include "help/help_viewer_form.h"
#include "program/program.h"

namespace program {

void wireBasicHelp(Program& p, help::BasicHelpForm& f) {
    // Both leave the window discarded by the registry.
    f.cmdhelp2.onClick = [&p, &f] {
        p.window<help::HelpViewerForm>().Visible = true;
        f.closeBox();
    };
    f.cmdreturn.onClick = [&f] { f.closeBox(); };
    const ui::ScreenSize screen = p.platform.screen();
    f.centre(screen.width, screen.height);
}

}  // namespace program
