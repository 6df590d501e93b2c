/*
 * Connects the main window's controls to the calculator, strings, sound, print and file
 * procedures. Work on the main window itself goes straight to a procedure with the form and the
 * shared state; commands that involve another window go through the program, which creates that
 * window when needed. The last step disables menu items left without a handler, so a new item must
 * be connected before it.
 */
#include "program/main_events.h"

#include "calc/chord_buttons.h"
#include "calc/keyboard.h"
#include "calc/spelling.h"
#include "calc/tips.h"
#include "calc/transposer_arrows.h"
#include "help/about_form.h"
#include "help/basic_help_form.h"
#include "help/help_viewer_form.h"
#include "print/camera.h"
#include "print/composer.h"
#include "program/custom_events.h"
#include "program/file_commands.h"
#include "program/fretboard_click.h"
#include "program/print_events.h"
#include "program/program.h"
#include "program/shapes_events.h"
#include "program/sound_menu.h"
#include "strings/capo.h"
#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "strings/tunings.h"

namespace program {

void wireMainWindow(Program& p, forms::MainForm& m) {
    // The handlers outlive this function. They capture s and platform by reference, which binds to
    // the objects these names refer to and not to the local names.
    forms::SharedState& s = p.state;
    ui::Platform& platform = p.platform;
    // Both ways out call exit, which does nothing once the program has ended. harmovelexit only
    // hides the main window, since closing it there would run this handler again.
    m.onClose = [&p] { p.exit(); };
    m.mnuexit.onClick = [&p] { p.exit(); };

    // The user's instruments and settings files.
    m.mnuload.onClick = [&p] { userload(p); };
    m.mnusave.onClick = [&p] { saveSettings(p); };
    m.mnucustom.onClick = [&p] { showCustom(p); };
    m.mnuarrange.onClick = [&p] { showArrange(p); };

    for (int i = 0; i < m.key.size(); ++i)
        m.key[i].onClick = [&m, &s, i] { calc::key_Click(m, s, i); };
    for (int i = 0; i < m.Crd.size(); ++i)
        m.Crd[i].onClick = [&m, &s, &platform, i] { calc::findchord(m, s, platform, i); };
    // Takes the program and not just the form, because a nut cell opens the retune window.
    for (int i = 0; i < m.Text1.size(); ++i) m.Text1[i].onClick = [&p, i] { Text1_Click(p, i); };

    // The spelling policies; Auto follows the chord name and the root readout.
    m.cmdsharp.onClick = m.mnusharp.onClick = [&m, &s] { calc::dosharps(m, s); };
    m.cmdflat.onClick = m.mnuflat.onClick = [&m, &s] { calc::doflats(m, s); };
    m.mnumix1.onClick = [&m, &s] { calc::domix1(m, s); };
    m.mnumix2.onClick = [&m, &s] { calc::domix2(m, s); };
    m.cmdauto.onClick = m.mnuauto.onClick = [&m, &s] { calc::doauto(m, s); };
    m.mnuboth.onClick = [&m, &s] { calc::mnuboth_Click(m, s); };
    // The flag is tested at the time of the change, so switching the spelling policy needs no
    // rewiring.
    m.cordtyp1.onChange = m.note[6].onChange = [&m, &s] {
        if (s.autospell == 1) calc::autobrain(m, s);
    };
    m.mnutips.onClick = [&m, &s] { calc::tipson(m, s); };

    m.topl.onClick = [&m, &s] { calc::topl_Click(m, s); };
    m.topr.onClick = [&m, &s] { calc::topr_Click(m, s); };
    m.botl.onClick = [&m, &s] { calc::botl_Click(m, s); };
    m.botr.onClick = [&m, &s] { calc::botr_Click(m, s); };

    // The instrument row.
    m.cbotype.onClick = [&m, &s, &platform] { strings::cbotype_Click(m, s, platform); };
    m.cbotuning.onClick = [&m, &s, &platform] { strings::cbotuning_Click(m, s, platform); };
    // Click and change run separate procedures for these two boxes, while cbopreset below runs the
    // same one for both.
    m.cbotype.onChange = [&m, &s, &platform] { strings::cbotype_Change(m, s, platform); };
    m.cbotuning.onChange = [&m, &s, &platform] { strings::cbotuning_Change(m, s, platform); };
    m.cboleft.onClick = [&m, &s] { strings::dorightlefthand(m, s); };
    m.cbopreset.onClick = m.cbopreset.onChange = [&m, &s] { strings::guitarcolor(m, s); };
    m.optu.onClick = [&m, &s] { strings::optu_Click(m, s); };
    m.optd.onClick = [&m, &s] { strings::optd_Click(m, s); };

    wireSoundMenu(p, m);
    // The chord camera and the "Print Chords" menu.
    m.cordcam.onClick = m.mnusnap.onClick = printCommand(p, print::photochord);
    // The composer is looked up on each click and not captured, so one that was discarded and made
    // again is still the one shown.
    m.mnuviewprint.onClick = [&p] { p.window<print::ComposerForm>().Visible = true; };
    m.mnuguitar.onClick = printKindCommand(p, print::setPrintType, print::kStringedChords);
    m.mnupiano.onClick = printKindCommand(p, print::setPrintType, print::kKeyboardChords);
    m.mnuphotoclear.onClick = printCommand(p, print::mnuphotoclear_Click);
    m.mnuprintchord.onClick = printCommand(p, print::chordprint);
    m.mnushapes.onClick = [&p] { showShapesWindow(p); };
    // The Help menu: each window opens modeless, created on first use.
    m.mnubhelp.onClick = [&p] { p.window<help::BasicHelpForm>().Visible = true; };
    m.mnuchelp.onClick = [&p] { p.window<help::HelpViewerForm>().Visible = true; };
    m.mnuabout.onClick = [&p] { p.window<help::AboutForm>().Visible = true; };

    // An item that runs nothing must not look as if it worked.
    m.disableUnwiredMenuItems();
}

}  // namespace program
