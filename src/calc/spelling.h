// The sharps-and-flats policies: selecting one, the Auto rule, and re-spelling the whole window.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace calc {

void dosharps(forms::MainForm& m, forms::SharedState& s);
void doflats(forms::MainForm& m, forms::SharedState& s);
void domix1(forms::MainForm& m, forms::SharedState& s);
void domix2(forms::MainForm& m, forms::SharedState& s);
void doauto(forms::MainForm& m, forms::SharedState& s);
// Applies the restored flags at start-up.
void doflatsetup(forms::MainForm& m, forms::SharedState& s);
void mnuboth_Click(forms::MainForm& m, forms::SharedState& s);
// The Auto rule, run when the chord name or the root readout changes while Auto is on.
void autobrain(forms::MainForm& m, forms::SharedState& s);
// Re-spells the readouts, the transposer, the black keys and the fretboard.
void fixflat(forms::MainForm& m, forms::SharedState& s);
void fixnotes(forms::MainForm& m, forms::SharedState& s);
void fixtranspose(forms::MainForm& m, forms::SharedState& s);
void flatkey(forms::MainForm& m, forms::SharedState& s);

}  // namespace calc
