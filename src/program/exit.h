// The program exit: what is saved and the order in which the windows close.
#pragma once

namespace program {

class Program;
void harmovelexit(Program& p);

}  // namespace program
