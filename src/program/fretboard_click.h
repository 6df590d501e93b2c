// A click on a fretboard cell: the nut cells open the retune window, every other cell enters its
// note through the calculator. It joins the strings and the calculator, so it lives here.
#pragma once

namespace program {

class Program;
void Text1_Click(Program& p, int c);

}  // namespace program
