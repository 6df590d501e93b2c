#include "program/exit.h"

#include "files/custom_file.h"
#include "files/data_file.h"
#include "program/program.h"
#include "program/window_registry.h"

namespace program {

void harmovelexit(Program& p) {
    files::checksave(p.main(), p.state);
    if (p.state.customdirty == 1 && !files::savecustom(p.main(), p.state, p.platform))
        ui::showCritical(p.platform, std::string(files::kSaveFailure));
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
