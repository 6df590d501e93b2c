/*
 * Writes, saves, restores and clears the hover texts of the main window. Some are fixed strings
 * from writeFixedTips; the others live in the shared tipstore, where chord button i uses slot i
 * and the single controls use slots from 32 up. toolstore has to run before toolon, which copies
 * whatever the store holds, and after setStartupTips if the default chord tip is to be kept.
 */
#include "calc/tips.h"

#include <array>
#include <utility>

namespace calc {

namespace {

// The single controls whose tips are kept in the store, with their slots.
std::array<std::pair<ui::Control*, int>, 14> storedControls(forms::MainForm& m) {
    // These slots must stay clear of the chord buttons' indexes: a 33rd chord button would take
    // slot 32, which belongs to optd.
    return {{{&m.optd, 32},
             {&m.optu, 33},
             {&m.cbopreset, 34},
             {&m.cordtyp1, 35},
             {&m.cordtyp2, 36},
             {&m.topl, 37},
             {&m.topr, 38},
             {&m.botl, 39},
             {&m.botr, 40},
             {&m.key[25], 41},
             {&m.cordcam, 43},
             {&m.cboleft, 44},
             {&m.cbotype, 45},
             {&m.cbotuning, 46}}};
}

// The fixed tips of the cells, keys, transposer and readouts; chord buttons by the caller's rule.
template <class CrdTip>
void writeFixedTips(forms::MainForm& m, CrdTip crdTip) {
    for (int i = 0; i < m.Text1.size(); ++i)
        m.Text1[i].ToolTipText = i < 6 ? "custom string retune" : "guitar readout / entry";
    for (int i = 0; i < forms::MainForm::kPianoKeys; ++i)
        m.key[i].ToolTipText = "piano note entry / readout";
    for (int i = 0; i < m.trans1.size(); ++i) m.trans1[i].ToolTipText = "transpose readout";
    for (int i = 0; i < m.Crd.size(); ++i) crdTip(m.Crd[i], i);
    for (int i = 0; i < m.note.size(); ++i) m.note[i].ToolTipText = "data readout / no entry";
}

}  // namespace

void setStartupTips(forms::MainForm& m) {
    writeFixedTips(m, [](ui::CommandButton& b, int) {
        if (b.ToolTipText.empty()) b.ToolTipText = "chords .. enter note first";
    });
}

// Call it while the tips show: after tooloff the texts are empty, and storing them would overwrite
// the saved ones.
void toolstore(forms::MainForm& m, forms::SharedState& s) {
    for (int i = 0; i < m.Crd.size(); ++i)
        s.tipstore[static_cast<std::size_t>(i)] = m.Crd[i].ToolTipText;
    for (auto [control, slot] : storedControls(m))
        s.tipstore[static_cast<std::size_t>(slot)] = control->ToolTipText;
}

void toolon(forms::MainForm& m, const forms::SharedState& s) {
    writeFixedTips(m, [&s](ui::CommandButton& b, int i) {
        b.ToolTipText = s.tipstore[static_cast<std::size_t>(i)];
    });
    // Comes after the fixed tips, so a control in both sets ends with its stored text.
    for (auto [control, slot] : storedControls(m))
        control->ToolTipText = s.tipstore[static_cast<std::size_t>(slot)];
}

void tooloff(forms::MainForm& m) {
    for (int i = 0; i < m.Text1.size(); ++i) m.Text1[i].ToolTipText.clear();
    for (int i = 0; i < m.key.size(); ++i) m.key[i].ToolTipText.clear();
    for (int i = 0; i < m.trans1.size(); ++i) m.trans1[i].ToolTipText.clear();
    for (int i = 0; i < m.Crd.size(); ++i) m.Crd[i].ToolTipText.clear();
    for (int i = 0; i < m.note.size(); ++i) m.note[i].ToolTipText.clear();
    for (auto [control, slot] : storedControls(m)) control->ToolTipText.clear();
}

// The menu mark is the only record of the state: checked means the tips show, so this call clears
// them.
void tipson(forms::MainForm& m, const forms::SharedState& s) {
    ui::MenuItem& item = m.mnutips;
    if (item.Checked) {
        item.Checked = false;
        tooloff(m);
    } else {
        item.Checked = true;
        toolon(m, s);
    }
}

}  // namespace calc
