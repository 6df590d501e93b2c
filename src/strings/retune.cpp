/*
 * Writes a chosen open note to one string, refills its frets and redraws the marks.
 */
#include "strings/retune.h"

#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "theory/note_names.h"

namespace strings {

void stringretune(forms::MainForm& m, forms::SharedState& s) {
    const int note = s.retunenote;
    const int row = s.retunestring;
    if (note < 1 || note > 12 || row > 5) return;
    // The choice counts from 1, so 1 becomes index 0, C.
    const std::string name(theory::sharpName(note - 1));
    m.Text1[row].setText(name);
    doline(m, s, row, name);
    guitarcolor(m, s);
}

}  // namespace strings
