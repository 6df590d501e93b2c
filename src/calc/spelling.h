// The sharps-and-flats policies: selecting one, the Auto rule, and re-spelling the whole window.
#pragma once

namespace calc {

class Program;

void dosharps(Program& p);
void doflats(Program& p);
void domix1(Program& p);
void domix2(Program& p);
void doauto(Program& p);
// Applies the restored flags at start-up.
void doflatsetup(Program& p);
void mnuboth_Click(Program& p);
// The Auto rule, run when the chord name or the root readout changes while Auto is on.
void autobrain(Program& p);
// Re-spells the readouts, the transposer, the black keys and the fretboard.
void fixflat(Program& p);
void fixnotes(Program& p);
void fixtranspose(Program& p);
void flatkey(Program& p);

}  // namespace calc
