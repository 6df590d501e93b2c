// The program exit: what is saved and the order in which the windows close.
#pragma once

namespace calc {

class Program;
void harmovelexit(Program& p);

}  // namespace calc
