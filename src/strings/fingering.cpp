/*
 * Recolours the fretboard from the cell texts, the readouts and the capo list text. guitarcolor()
 * starts from a blank board and must run again after any of these change.
 */
#include "strings/fingering.h"

#include "forms/mark_colors.h"
#include "strings/capo.h"
#include "strings/capo_entries.h"
#include "theory/note_names.h"

namespace strings {

namespace {

// Compares names as spelled, not pitches: a cell reading C# does not match a readout of Db.
bool matches(const forms::MainForm& m, int cell, int readouts) {
    const std::string& text = m.Text1[cell].text();
    for (int j = 0; j < readouts; ++j)
        if (text == m.note[j].text()) return true;
    return false;
}

}  // namespace

void gureset(forms::MainForm& m) {
    for (int i = 0; i < m.Text1.size(); ++i) m.Text1[i].BackColor = ui::kWindowBackground;
}

void guitarcolor(forms::MainForm& m, forms::SharedState& s) {
    gureset(m);
    const std::string& capoText = m.cbopreset.text();
    // A shorter text leaves the board unmarked and the capo bar where it was.
    if (capoText.size() < 4) return;
    const std::optional<int> fret = capoFretOf(capoText);
    if (!fret) {
        // Every place of the first four notes, without alternates.
        for (int c = 0; c < m.Text1.size(); ++c)
            if (matches(m, c, 4)) m.Text1[c].BackColor = forms::kMarkDark;
        getcapo(m, 0);
        return;
    }
    const int n = *fret;
    s.capofret = static_cast<std::uint8_t>(n);
    getcapo(m, n);
    // The window is five frets of six cells: capo 3 covers cells 18 to 47, frets 3 to 7, and capo
    // 15 ends at cell 119.
    const int first = 6 * n, last = 6 * n + 29;
    for (int c = first; c <= last; ++c)
        if (matches(m, c, 6)) m.Text1[c].BackColor = forms::kMarkDark;
    // On each string the lowest place stays primary; higher places become alternates.
    for (int b = first; b <= first + 5; ++b) {
        bool seen = false;
        for (int c = b; c <= last; c += 6) {
            ui::TextBox& cell = m.Text1[c];
            if (cell.BackColor == forms::kMarkDark && seen) cell.BackColor = forms::kMarkLight;
            if (cell.BackColor == forms::kMarkDark) seen = true;
        }
    }
}

}  // namespace strings
