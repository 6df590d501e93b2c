#include "strings/capo.h"

#include "calc/program.h"
#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "strings/fretboard_geometry.h"

namespace strings {

void getcapo(calc::Program& p, int fret) {
    calc::MainForm& m = p.main();
    if (fret == 0) {
        m.capo.Visible = false;
        m.capo.Left = kCapoHiddenLeft;
    } else {
        m.capo.Visible = true;
        m.capo.Left = capoLeft(fret, lefthanded(m));
    }
    m.capo2.Visible = m.capo.Visible;
    if (m.capo.Visible) m.capo2.Left = m.capo.Left + kCapoStripeOffset;
}

void presetup(calc::Program& p) {
    ui::ComboBox& list = p.main().cbopreset;
    if (list.listIndex() > list.listCount() - 2)
        list.setListIndex(0);
    else
        list.setListIndex(list.listIndex() + 1);
    guitarcolor(p);
}

void presetdown(calc::Program& p) {
    ui::ComboBox& list = p.main().cbopreset;
    if (list.listIndex() < 1) {
        list.setListIndex(list.listCount() - 1);
    } else {
        list.setListIndex(list.listIndex() - 1);
        guitarcolor(p);
    }
}

void optu_Click(calc::Program& p) {
    if (lefthanded(p.main()))
        presetdown(p);
    else
        presetup(p);
}

void optd_Click(calc::Program& p) {
    if (lefthanded(p.main()))
        presetup(p);
    else
        presetdown(p);
}

}  // namespace strings
