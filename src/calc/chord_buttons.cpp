/*
 * Builds a chord type on the root in note(0) and shows it in the readouts, on the piano keys and
 * on the strings; with no root it only shows a message.
 */
#include "calc/chord_buttons.h"

#include "calc/keyboard.h"
#include "strings/fingering.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace calc {

void findchord(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform, int index) {
    if (theory::isBlank(m.note[0].text())) {
        ui::showInfo(platform,
                     "Please enter a note using your mouse\n"
                     "left clicking on a piano or guitar note\n"
                     "first, before using this function");
        return;
    }
    m.note[7].setText(" ");
    m.cordtyp2.setText(" ");
    // Written before buildChord because a changed root readout can switch s.spellmode under Auto.
    m.note[6].setText(m.note[0].text());
    theory::NoteCells& cells = s.notecells;
    theory::buildChord(cells, theory::nametonum(m.note[0].text()), index, s.spellmode);
    // The root readout keeps the copied text; cell 6 is not shown.
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        m.note[i].setText(theory::numtoname(cells.num[static_cast<std::size_t>(i)], s.spellmode));
    m.cordtyp1.setText(cells.name);
    m.cordtyp2.setText(cells.alternative);
    // Takes its marks from note(0) to note(5), so it must follow the loop.
    keyupdate(m);
    strings::guitarcolor(m, s);
}

}  // namespace calc
