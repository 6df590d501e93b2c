#include "calc/note_entry.h"

#include "calc/keyboard.h"
#include "strings/fingering.h"
#include "theory/chord_recognition.h"
#include "theory/note_names.h"

namespace calc {

void noteentry(forms::MainForm& m, forms::SharedState& s, int ent) {
    theory::NoteCells& cells = s.notecells;
    bool reset = ent == 25;
    if (!reset) {
        if (ent > 12) ent -= 12;
        cells.num[6] = cells.num[7] = theory::kNoNote;
        cells.name = " ";
        cells.alternative = " ";
        if (ent < 13) {
            for (int i = 0; i < 6; ++i) cells.num[i] = theory::nametonum(m.note[i].text());
            theory::namechord(cells, ent, s.spellmode);
            m.cordtyp1.setText(cells.name);
            m.cordtyp2.setText(cells.alternative);
        } else {
            reset = true;
        }
    }
    if (reset) {
        for (int i = 0; i < 8; ++i) cells.num[i] = theory::kNoNote;
        strings::gureset(m);
        m.cordtyp1.setText(" ");
        m.cordtyp2.setText(" ");
        keyreset(m);
    }
    // Each readout is named under the mode in force when it is written: a change of the root
    // can switch the Auto policy half-way.
    for (int i = 0; i < m.note.size(); ++i)
        m.note[i].setText(theory::numtoname(cells.num[i], s.spellmode));
    if (!theory::isBlank(m.note[1].text())) strings::guitarcolor(m, s);
}

}  // namespace calc
