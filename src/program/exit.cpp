#include "program/exit.h"

#include "files/data_file_exit.h"
#include "program/program.h"
#include "program/window_registry.h"

namespace program {

void harmovelexit(Program& p) {
    files::saveCustomAtExit(p.main(), p.state, p.platform);
    // The windows in the registry's order, which ends with the main window; a window never
    // opened is not created for it.
    for (const WindowSlot& slot : windowSlots())
        if (ui::Form* f = p.form(slot.name)) f->Visible = false;
    // Each closes with its own close handling; the main window's is this exit, so it is only
    // hidden. Nothing else is saved.
    for (const WindowSlot& slot : windowSlots()) {
        ui::Form* f = p.form(slot.name);
        if (f && f != &p.main()) f->closeBox();
    }
}

}  // namespace program
