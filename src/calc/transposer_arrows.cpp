#include "calc/transposer_arrows.h"

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "calc/spelling.h"
#include "strings/fingering.h"
#include "theory/note_names.h"
#include "theory/transposer_rows.h"

namespace calc {

namespace {

// Shifts the row whose first cell is `first` by one semitone; the row's start is read back from
// that cell.
void shiftRow(forms::MainForm& m, forms::SharedState& s, int first, int step) {
    auto start = theory::shiftStart(theory::nametonum(m.trans1[first].text()), step);
    auto names = theory::transposeRow(start, s.spellmode);
    for (int j = 0; j < 15; ++j) m.trans1[first + j].setText(names[static_cast<std::size_t>(j)]);
}

void lowerRow(forms::MainForm& m, forms::SharedState& s, int step) {
    shiftRow(m, s, 15, step);
    transpose(m, s, step);
    fixflat(m, s);
}

}  // namespace

void topl_Click(forms::MainForm& m, forms::SharedState& s) {
    shiftRow(m, s, 0, -1);
    fixflat(m, s);
}

void topr_Click(forms::MainForm& m, forms::SharedState& s) {
    shiftRow(m, s, 0, +1);
    fixflat(m, s);
}

void botl_Click(forms::MainForm& m, forms::SharedState& s) {
    lowerRow(m, s, -1);
}
void botr_Click(forms::MainForm& m, forms::SharedState& s) {
    lowerRow(m, s, +1);
}

void transpose(forms::MainForm& m, forms::SharedState& s, int ent) {
    // An empty calculator stays empty: there is no note to move.
    bool any = false;
    for (int i = 0; i < 6; ++i) any = any || !theory::isBlank(m.note[i].text());
    if (!any) return;
    theory::PitchClass n = 0;
    for (int i = 0; i < 6; ++i) {
        if (theory::isBlank(m.note[i].text())) continue;
        n = static_cast<theory::PitchClass>(theory::nametonum(m.note[i].text()) + ent);
        m.note[i].setText(theory::numtoname(n, s.spellmode));
    }
    noteentry(m, s, n);
    keyupdate(m);
    strings::guitarcolor(m, s);
}

}  // namespace calc
