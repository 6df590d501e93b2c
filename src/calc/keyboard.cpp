#include "calc/keyboard.h"

#include <string_view>

#include "calc/note_entry.h"
#include "forms/mark_colors.h"
#include "strings/fingering.h"
#include "theory/text_compare.h"

namespace calc {

namespace {

// One-character readouts must equal the caption ("C" does not mark "C# Db"); longer ones may
// stand anywhere in it ("Eb" marks "D# Eb").
bool marks(std::string_view readout, std::string_view caption) {
    if (readout.size() == 1) return readout == caption;
    return theory::containsNoCase(caption, readout);
}

}  // namespace

void key_Click(forms::MainForm& m, forms::SharedState& s, int index) {
    m.key[index].BackColor = forms::kMarkDark;
    noteentry(m, s, index);
    strings::guitarcolor(m, s);
}

void keyreset(forms::MainForm& m) {
    // The white keys are the tall ones.
    for (int i = 0; i < forms::MainForm::kPianoKeys; ++i)
        m.key[i].BackColor = m.key[i].Height > 1000 ? forms::kWhiteKey : forms::kBlackKey;
}

void keyupdate(forms::MainForm& m) {
    keyreset(m);
    for (int i = 0; i < forms::MainForm::kPianoKeys; ++i) {
        for (int j = 0; j < 6; ++j) {
            if (marks(m.note[j].text(), m.key[i].Caption))
                m.key[i].BackColor = i < 12 ? forms::kMarkDark : forms::kMarkLight;
        }
    }
}

}  // namespace calc
