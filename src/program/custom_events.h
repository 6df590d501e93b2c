// The custom editor's and the arrange window's event tables, and showing them from a menu.
#pragma once

#include "files/arrange_form.h"
#include "files/custom_form.h"

namespace program {

class Program;
void wireCustomWindow(Program& p, files::CustomForm& f);
void wireArrangeWindow(Program& p, files::ArrangeForm& f);

// Shows the editor; the first display starts it on the first empty slot.
void showCustom(Program& p);
void showArrange(Program& p);

}  // namespace program
