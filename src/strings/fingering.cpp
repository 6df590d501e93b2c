#include "strings/fingering.h"

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "calc/program.h"
#include "strings/capo.h"
#include "strings/fretboard_geometry.h"
#include "strings/retune_form.h"
#include "theory/note_names.h"

namespace strings {

namespace {

bool matches(const calc::MainForm& m, int cell, int readouts) {
    const std::string& text = m.Text1[cell].text();
    for (int j = 0; j < readouts; ++j)
        if (text == m.note[j].text()) return true;
    return false;
}

}  // namespace

void guitarcolor(calc::Program& p) {
    calc::MainForm& m = p.main();
    calc::gureset(p);
    const std::string& capoText = m.cbopreset.text();
    if (capoText.size() < 4) return;
    const std::optional<int> fret = capoFretOf(capoText);
    if (!fret) {
        // Every place of the first four notes, without alternates.
        for (int c = 0; c < 120; ++c)
            if (matches(m, c, 4)) m.Text1[c].BackColor = kPrimary;
        getcapo(p, 0);
        return;
    }
    const int n = *fret;
    p.state.capofret = static_cast<std::uint8_t>(n);
    getcapo(p, n);
    const int first = 6 * n, last = 6 * n + 29;
    for (int c = first; c <= last; ++c)
        if (matches(m, c, 6)) m.Text1[c].BackColor = kPrimary;
    // On each string the lowest place stays primary; higher places become alternates.
    for (int b = first; b <= first + 5; ++b) {
        bool seen = false;
        for (int c = b; c <= last; c += 6) {
            ui::TextBox& cell = m.Text1[c];
            if (cell.BackColor == kPrimary && seen) cell.BackColor = kAlternate;
            if (cell.BackColor == kPrimary) seen = true;
        }
    }
}

void Text1_Click(calc::Program& p, int c) {
    if (c < 6) {
        p.state.retunestring = static_cast<std::uint8_t>(c);
        RetuneForm& f = p.frmretune();
        const ui::ScreenSize screen = p.platform.screen();
        f.centre(screen.width, screen.height);
        f.Visible = true;
        return;
    }
    // A cell that names no note enters nothing.
    const theory::PitchClass n = theory::nametonum(p.main().Text1[c].text());
    if (n == theory::kNoNote) return;
    calc::noteentry(p, n);
    calc::keyupdate(p);
}

}  // namespace strings
