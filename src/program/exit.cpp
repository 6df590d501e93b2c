#include "program/exit.h"

#include "program/program.h"
#include "program/window_registry.h"

namespace program {

void harmovelexit(Program& p) {
    // In the registry's order, which ends with the main window.
    for (const WindowSlot& slot : windowSlots())
        if (ui::Form* f = p.form(slot.name)) f->Visible = false;
}

}  // namespace program
