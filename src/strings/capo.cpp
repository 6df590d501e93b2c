/*
 * Positions the capo bar and steps the capo list, wrapping at both ends.
 */
#include "strings/capo.h"

#include "forms/fretboard_geometry.h"
#include "strings/fingering.h"
#include "strings/fretboard.h"

namespace strings {

void getcapo(forms::MainForm& m, int fret) {
    if (fret == 0) {
        m.capo.Visible = false;
        m.capo.Left = forms::kCapoHiddenLeft;
    } else {
        m.capo.Visible = true;
        m.capo.Left = forms::capoLeft(fret, leftHanded(m));
    }
    m.capo2.Visible = m.capo.Visible;
    if (m.capo.Visible) m.capo2.Left = m.capo.Left + forms::kCapoStripeOffset;
}

void presetup(forms::MainForm& m, forms::SharedState& s) {
    ui::ComboBox& list = m.cbopreset;
    // The last entry wraps to the first: with 17 entries, index 16 is above 15 and goes to 0.
    if (list.listIndex() > list.listCount() - 2)
        list.setListIndex(0);
    else
        list.setListIndex(list.listIndex() + 1);
    // The redraw reads the list's new text and moves the bar through getcapo(), so the index must
    // change first.
    guitarcolor(m, s);
}

void presetdown(forms::MainForm& m, forms::SharedState& s) {
    ui::ComboBox& list = m.cbopreset;
    if (list.listIndex() < 1) {
        list.setListIndex(list.listCount() - 1);
    } else {
        list.setListIndex(list.listIndex() - 1);
        guitarcolor(m, s);
    }
}

void optu_Click(forms::MainForm& m, forms::SharedState& s) {
    // The left-handed view is mirrored, so the same arrow has to step the list the other way.
    if (leftHanded(m))
        presetdown(m, s);
    else
        presetup(m, s);
}

void optd_Click(forms::MainForm& m, forms::SharedState& s) {
    if (leftHanded(m))
        presetup(m, s);
    else
        presetdown(m, s);
}

}  // namespace strings
