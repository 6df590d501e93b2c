#include "strings/retune.h"

#include "calc/program.h"
#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "strings/retune_form.h"
#include "theory/note_names.h"

namespace strings {

void wireRetuneWindow(calc::Program& p, RetuneForm& f) {
    // However the window closes, no retune is pending afterwards.
    f.onClose = [&p, &f] {
        p.state.retunenote = 0;
        p.discard(f);
    };
    for (int i = 0; i < 13; ++i) {
        f.cmdret[i].onClick = [&p, &f, i] {
            p.state.retunenote = static_cast<std::uint8_t>(i);
            stringretune(p);
            f.closeBox();
        };
    }
}

void stringretune(calc::Program& p) {
    const int note = p.state.retunenote;
    const int s = p.state.retunestring;
    if (note < 1 || note > 12 || s > 5) return;
    const std::string name(theory::sharpname(note - 1));
    p.main().Text1[s].setText(name);
    doline(p, s, name);
    guitarcolor(p);
}

}  // namespace strings
