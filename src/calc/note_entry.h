// Note entry: the single door through which every entered note reaches the readouts, and the
// reset of the calculator.
#pragma once

#include <string>

namespace calc {

class Program;

// 0 to 24 enter a key's note; 25 (the Reset key) and any number that stays 13 or more reset.
void noteentry(Program& p, int ent);
// Every fretboard cell back to the window background.
void gureset(Program& p);
// True when a readout text names no note (" " or "").
bool isblank(const std::string& text);

}  // namespace calc
