// The main window's start-up: the load event and the set-up it runs in order.
#pragma once

namespace calc {

class Program;

void Form_Load(Program& p);
void initmain(Program& p);
void initvariables(Program& p);
void dataload(Program& p);

}  // namespace calc
