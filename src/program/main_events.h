// The main window's event table: which procedure each control's event runs.
#pragma once

#include "forms/main_form.h"

namespace program {

class Program;
void wireMainWindow(Program& p, forms::MainForm& m);

}  // namespace program
