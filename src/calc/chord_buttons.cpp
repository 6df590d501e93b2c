#include "calc/chord_buttons.h"

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "calc/program.h"
#include "strings/fingering.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"

namespace calc {

void findchord(Program& p, int index) {
    MainForm& m = p.main();
    if (isblank(m.note[0].text())) {
        ui::showInfo(p.platform,
                     "Please enter a note using your mouse\n"
                     "left clicking on a piano or guitar note\n"
                     "first, before using this function");
        return;
    }
    m.note[7].setText(" ");
    m.cordtyp2.setText(" ");
    m.note[6].setText(m.note[0].text());
    theory::NoteCells& cells = p.state.notecells;
    theory::buildchord(cells, theory::nametonum(m.note[0].text()), index, p.state.spellmode);
    // The root readout keeps the copied text; cell 6 is not shown.
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        m.note[i].setText(
            theory::numtoname(cells.num[static_cast<std::size_t>(i)], p.state.spellmode));
    m.cordtyp1.setText(cells.name);
    m.cordtyp2.setText(cells.alternative);
    keyupdate(p);
    strings::guitarcolor(p);
}

}  // namespace calc
