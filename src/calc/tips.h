// Hover tips: the start-up tips, the store that keeps the design texts while tips are off, and the
// menu toggle.
#pragma once

namespace calc {

class Program;

// The tips the program writes at start-up; chord buttons without a tip of their own get one.
void setstartuptips(Program& p);
void toolstore(Program& p);
void toolon(Program& p);
void tooloff(Program& p);
void tipson(Program& p);

}  // namespace calc
