/*
 * Connects the main window's controls to the procedures that do the work; nothing is computed
 * here. Program's constructor runs this once, before start(), so the handlers are in place while
 * the start-up code fills the controls. Each handler holds p by reference, which stays valid
 * because Program owns the window and cannot be copied.
 */
#include "calc/main_events.h"

#include "calc/chord_buttons.h"
#include "calc/keyboard.h"
#include "calc/program.h"
#include "calc/spelling.h"
#include "calc/tips.h"
#include "calc/transposer.h"
#include "strings/capo.h"
#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "strings/tunings.h"

namespace calc {

void wireMainWindow(Program& p) {
    MainForm& m = p.main();
    m.onClose = [&p] { p.exit(); };
    m.mnuexit.onClick = [&p] { p.exit(); };

    // Keys 0 to 24 are notes; key 25 takes the same path, and noteentry treats that number as a
    // reset.
    for (int i = 0; i < 26; ++i) m.key[i].onClick = [&p, i] { key_Click(p, i); };
    for (int i = 0; i < 28; ++i) m.Crd[i].onClick = [&p, i] { findchord(p, i); };
    for (int i = 0; i < 120; ++i) m.Text1[i].onClick = [&p, i] { strings::Text1_Click(p, i); };

    // The spelling policies; Auto follows the chord name and the root readout.
    m.cmdsharp.onClick = m.mnusharp.onClick = [&p] { dosharps(p); };
    m.cmdflat.onClick = m.mnuflat.onClick = [&p] { doflats(p); };
    m.mnumix1.onClick = [&p] { domix1(p); };
    m.mnumix2.onClick = [&p] { domix2(p); };
    m.cmdauto.onClick = m.mnuauto.onClick = [&p] { doauto(p); };
    m.mnuboth.onClick = [&p] { mnuboth_Click(p); };
    m.cordtyp1.onChange = [&p] {
        // The flag is tested when the event arrives, so changing the policy needs no rewiring.
        if (p.state.autospell == 1) autobrain(p);
    };
    m.note[6].onChange = [&p] {
        if (p.state.autospell == 1) autobrain(p);
    };
    m.mnutips.onClick = [&p] { tipson(p); };

    m.topl.onClick = [&p] { topl_Click(p); };
    m.topr.onClick = [&p] { topr_Click(p); };
    m.botl.onClick = [&p] { botl_Click(p); };
    m.botr.onClick = [&p] { botr_Click(p); };

    // The instrument row.
    m.cbotype.onClick = [&p] { strings::cbotype_Click(p); };
    m.cbotuning.onClick = [&p] { strings::cbotuning_Click(p); };
    m.cbotype.onChange = [&p] { strings::cbotype_Change(p); };
    m.cbotuning.onChange = [&p] { strings::cbotuning_Change(p); };
    m.cboleft.onClick = [&p] { strings::dorightlefthand(p); };
    m.cbopreset.onClick = m.cbopreset.onChange = [&p] { strings::guitarcolor(p); };
    m.optu.onClick = [&p] { strings::optu_Click(p); };
    m.optd.onClick = [&p] { strings::optd_Click(p); };

    // Has to follow the assignments above, so that items given a handler here count as wired.
    m.disableUnwiredMenuItems();
}

}  // namespace calc
