#include "program/retune_events.h"

#include "program/program.h"
#include "strings/retune.h"

namespace program {

void wireRetuneWindow(Program& p, strings::RetuneForm& f) {
    // However the window closes, no retune is pending afterwards.
    f.onClose = [&p] { p.state.retunenote = 0; };
    for (int i = 0; i < 13; ++i) {
        f.cmdret[i].onClick = [&p, &f, i] {
            p.state.retunenote = static_cast<std::uint8_t>(i);
            strings::stringretune(p.main(), p.state);
            f.closeBox();
        };
    }
}

}  // namespace program
