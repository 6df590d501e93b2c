// The main window's event table: which procedure each control's event runs.
#pragma once

namespace calc {

class Program;
void wireMainWindow(Program& p);

}  // namespace calc
