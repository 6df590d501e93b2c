#include "calc/tips.h"

#include <array>
#include <utility>

#include "calc/program.h"

namespace calc {

namespace {

// The single controls whose tips are kept in the store, with their slots.
std::array<std::pair<ui::Control*, int>, 14> storedControls(MainForm& m) {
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
void writefixedtips(MainForm& m, CrdTip crdTip) {
    for (int i = 0; i < 120; ++i) {
        m.Text1[i].ToolTipText = i < 6 ? "custom string retune" : "guitar readout / entry";
        if (i < 25) m.key[i].ToolTipText = "piano note entry / readout";
        if (i < 30) m.trans1[i].ToolTipText = "transpose readout";
        if (i < 28) crdTip(m.Crd[i], i);
        if (i < 8) m.note[i].ToolTipText = "data readout / no entry";
    }
}

}  // namespace

void setstartuptips(Program& p) {
    writefixedtips(p.main(), [](ui::CommandButton& b, int) {
        if (b.ToolTipText.empty()) b.ToolTipText = "chords .. enter note first";
    });
}

void toolstore(Program& p) {
    MainForm& m = p.main();
    for (int i = 0; i < 28; ++i)
        p.state.tipstore[static_cast<std::size_t>(i)] = m.Crd[i].ToolTipText;
    for (auto [control, slot] : storedControls(m))
        p.state.tipstore[static_cast<std::size_t>(slot)] = control->ToolTipText;
}

void toolon(Program& p) {
    MainForm& m = p.main();
    writefixedtips(m, [&p](ui::CommandButton& b, int i) {
        b.ToolTipText = p.state.tipstore[static_cast<std::size_t>(i)];
    });
    for (auto [control, slot] : storedControls(m))
        control->ToolTipText = p.state.tipstore[static_cast<std::size_t>(slot)];
}

void tooloff(Program& p) {
    MainForm& m = p.main();
    for (int i = 0; i < 120; ++i) {
        m.Text1[i].ToolTipText.clear();
        if (i < 26) m.key[i].ToolTipText.clear();
        if (i < 30) m.trans1[i].ToolTipText.clear();
        if (i < 28) m.Crd[i].ToolTipText.clear();
        if (i < 8) m.note[i].ToolTipText.clear();
    }
    for (auto [control, slot] : storedControls(m)) control->ToolTipText.clear();
}

void tipson(Program& p) {
    ui::MenuItem& item = p.main().mnutips;
    if (item.Checked) {
        item.Checked = false;
        tooloff(p);
    } else {
        item.Checked = true;
        toolon(p);
    }
}

}  // namespace calc
