#include "calc/transposer.h"

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "calc/program.h"
#include "calc/spelling.h"
#include "strings/fingering.h"
#include "theory/note_names.h"
#include "theory/transposer.h"

namespace calc {

namespace {

// Shifts the row whose first cell is `first` by one semitone; the row's start is read back from
// that cell.
void shiftrow(Program& p, int first, int step) {
    MainForm& m = p.main();
    auto start = theory::shiftstart(theory::nametonum(m.trans1[first].text()), step);
    auto names = theory::transposerow(start, p.state.spellmode);
    for (int j = 0; j < 15; ++j) m.trans1[first + j].setText(names[static_cast<std::size_t>(j)]);
}

void lowerrow(Program& p, int step) {
    shiftrow(p, 15, step);
    transpose(p, step);
    fixflat(p);
}

}  // namespace

void topl_Click(Program& p) {
    shiftrow(p, 0, -1);
    fixflat(p);
}

void topr_Click(Program& p) {
    shiftrow(p, 0, +1);
    fixflat(p);
}

void botl_Click(Program& p) {
    lowerrow(p, -1);
}
void botr_Click(Program& p) {
    lowerrow(p, +1);
}

void transpose(Program& p, int ent) {
    MainForm& m = p.main();
    // An empty calculator stays empty: there is no note to move.
    bool any = false;
    for (int i = 0; i < 6; ++i) any = any || !isblank(m.note[i].text());
    if (!any) return;
    theory::PitchClass n = 0;
    for (int i = 0; i < 6; ++i) {
        if (isblank(m.note[i].text())) continue;
        n = static_cast<theory::PitchClass>(theory::nametonum(m.note[i].text()) + ent);
        m.note[i].setText(theory::numtoname(n, p.state.spellmode));
    }
    noteentry(p, n);
    keyupdate(p);
    strings::guitarcolor(p);
}

}  // namespace calc
