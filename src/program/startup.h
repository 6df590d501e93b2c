// The main window's start-up: the load event and the set-up it runs in order.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace program {

class Program;

void Form_Load(Program& p);
void initmain(forms::SharedState& s, ui::Platform& platform);
void initvariables(forms::MainForm& m, forms::SharedState& s);
void dataload(forms::MainForm& m);

}  // namespace program
