// The arrange window's procedures: filling it from the compacted table, swapping two records
// when one name is dropped onto another, and refreshing the main window when it is left.
#pragma once

#include "files/arrange_form.h"
#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

void initdata(ArrangeForm& f, forms::SharedState& s, ui::Platform& platform);
// Name box `source` dropped onto name box `target`: the two records change places.
void txtx_DragDrop(ArrangeForm& f, forms::SharedState& s, int target, const ui::Control& source);
// Rebuilds the main window's tuning list after a change; the caller closes the window.
void endform(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

}  // namespace files
