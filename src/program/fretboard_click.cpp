/*
 * Splits fretboard clicks by cell number: the low cells lead to retuning, the others go through
 * the calculator's note entry and then a keyboard refresh.
 */
#include "program/fretboard_click.h"

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "program/program.h"
#include "strings/retune_form.h"
#include "theory/note_names.h"

namespace program {

void Text1_Click(Program& p, int c) {
    if (c < 6) {
        // Cells 0 to 5 double as the string number, which is stored before the window is shown.
        p.state.retunestring = static_cast<std::uint8_t>(c);
        strings::RetuneForm& f = p.window<strings::RetuneForm>();
        const ui::ScreenSize screen = p.platform.screen();
        f.centre(screen.width, screen.height);
        f.Visible = true;
        return;
    }
    // A cell that names no note enters nothing.
    forms::MainForm& m = p.main();
    const theory::PitchClass n = theory::nametonum(m.Text1[c].text());
    if (n == theory::kNoNote) return;
    calc::noteentry(m, p.state, n);
    calc::keyupdate(m);
}

}  // namespace program
