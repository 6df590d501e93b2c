// The chord-type buttons: building a chord on the root shown in note(0).
#pragma once

namespace calc {

class Program;
void findchord(Program& p, int index);

}  // namespace calc
