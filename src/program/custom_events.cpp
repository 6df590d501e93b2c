/*
 * Connects the custom editor and the arrange window to their procedures, and shows both windows.
 * Handlers hold the program, its state and their form by reference, while loop indices are copied.
 * Each wiring function ends by running the window's load step, so a window is filled as it is
 * created, before it is shown.
 */
#include "program/custom_events.h"

#include "calc/spelling.h"
#include "files/arrange.h"
#include "files/custom_editor.h"
#include "files/custom_edits.h"
#include "files/settings_files.h"
#include "help/help_viewer_form.h"
#include "program/file_commands.h"
#include "program/program.h"

namespace program {

void wireCustomWindow(Program& p, files::CustomForm& f) {
    forms::SharedState& s = p.state;
    ui::Platform& platform = p.platform;
    forms::MainForm& m = p.main();
    // Leaving by button or menu only hides the editor and does not go through onClose, so
    // customexit has to be called here too.
    auto leave = [&p, &f] {
        files::customexit(p.main(), p.state, p.platform);
        f.Visible = false;
    };
    // The close box closes the window after the same refresh; the table lives on in the state.
    f.onClose = [&p] { files::customexit(p.main(), p.state, p.platform); };
    f.cmdreturn.onClick = f.mnuexit.onClick = leave;
    f.mnuload.onClick = [&p] { userload(p); };
    f.mnusave.onClick = [&p] { saveSettings(p); };
    f.mnuchelp.onClick = [&p] { p.window<help::HelpViewerForm>().Visible = true; };
    f.cmdarrange.onClick = [&p] { showArrange(p); };

    f.cmddown.onClick = [&f, &s, &platform] { files::cmddown_Click(f, s, platform); };
    f.cmdup.onClick = [&f, &s, &platform] { files::moveup(f, s, platform); };
    f.cmdsave.onClick = [&f, &s, &platform] { files::cmdsave_Click(f, s, platform); };
    f.cmdsettings.onClick = [&f, &m, &s, &platform] {
        files::cmdsettings_Click(f, m, s, platform);
    };
    f.cmddelentry.onClick = [&f, &s, &platform] { files::cmddelentry_Click(f, s, platform); };
    f.cmdclear.onClick = [&f, &s] { files::init(f, s); };

    f.txtname.onClick = [&f, &s, &platform] { files::txtname_Click(f, s, platform); };
    f.chkleft.onClick = [&f, &s, &platform] { files::chkleft_Click(f, s, platform); };
    for (int i = 0; i < 4; ++i)
        f.Option2[i].onClick = [&f, &s, &platform] { files::Option2_Click(f, s, platform); };
    // Entries 1 to 12 are wired; i is copied, so each button passes its own number.
    for (int i = 1; i < 13; ++i)
        f.cmdret[i].onClick = [&f, &s, i] { files::cmdret_Click(f, s, i); };
    for (int k = 0; k < 7; ++k)
        f.txtnote[k].onClick = [&f, &s, &platform, k] { files::txtnote_Click(f, s, platform, k); };

    files::formstart(f, s, platform);
}

void wireArrangeWindow(Program& p, files::ArrangeForm& f) {
    forms::SharedState& s = p.state;
    f.onClose = [&p] { files::endform(p.main(), p.state, p.platform); };
    // Goes through closeBox so that endform, set as onClose above, also runs for the button.
    f.cmdret.onClick = [&f] { f.closeBox(); };
    for (int i = 0; i < f.txtx.size(); ++i)
        f.txtx[i].onDragDrop = [&f, &s, i](ui::Control& source) {
            files::txtx_DragDrop(f, s, i, source);
        };
    files::initdata(f, s, p.platform);
}

void showCustom(Program& p) {
    auto& f = p.window<files::CustomForm>();
    // The editor may already exist without having been shown, since loading a settings file
    // creates it too. The flag makes the first display start afresh; later displays skip that and
    // keep what the user left there.
    if (!f.displayed) {
        files::formstart(f, p.state, p.platform);
        f.displayed = true;
    }
    f.Visible = true;
}

void showArrange(Program& p) {
    p.window<files::ArrangeForm>().Visible = true;
}

}  // namespace program
