// The transposer's arrows: shifting its two rows, and moving the entered notes with the lower row.
#pragma once

namespace calc {

class Program;

void topl_Click(Program& p);
void topr_Click(Program& p);
void botl_Click(Program& p);
void botr_Click(Program& p);
// Moves every entered note by ent semitones and names the chord again.
void transpose(Program& p, int ent);

}  // namespace calc
