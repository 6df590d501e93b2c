#include "calc/program_exit.h"

#include "calc/program.h"

namespace calc {

void harmovelexit(Program& p) {
    // Secondary windows first, the main window last.
    for (ui::Form* f : p.forms())
        if (f != &p.main()) f->Visible = false;
    p.main().Visible = false;
}

}  // namespace calc
