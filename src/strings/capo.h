// The capo list and its arrows, and the capo bar drawn across the fretboard.
#pragma once

namespace calc {
class Program;
}

namespace strings {

// Places the capo bar for a fret 0 to 15 (0 hides it) in the view in force.
void getcapo(calc::Program& p, int fret);
void presetup(calc::Program& p);
void presetdown(calc::Program& p);
// The arrows always move the capo towards the body of the drawn instrument.
void optu_Click(calc::Program& p);
void optd_Click(calc::Program& p);

}  // namespace strings
