/*
 * Connects the help viewer's controls to the help procedures, then runs its load with the
 * program's startdir.
 */
#include "program/help_viewer_events.h"

#include "help/basic_help_form.h"
#include "help/help_viewer.h"
#include "program/program.h"

namespace program {

void wireHelpViewer(Program& p, help::HelpViewerForm& f) {
    f.cbo1.onClick = [&f] { help::cbo1_Click(f); };
    f.findbut.onClick = [&f] { help::findcommand(f); };
    f.findtext.onKeyPress = [&f](int keyAscii) { help::findtext_KeyPress(f, keyAscii); };
    // Looked up at each click, because the basic help window is discarded when it closes and a
    // stored reference would dangle.
    f.cmdpic.onClick = [&p] { p.window<help::BasicHelpForm>().Visible = true; };
    // endform: the registry discards the viewer as it closes.
    f.returnbut.onClick = [&f] { f.closeBox(); };
    help::Form_Load(f, p.platform, p.state.startdir);
}

}  // namespace program
