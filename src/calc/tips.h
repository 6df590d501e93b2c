// Hover tips: the start-up tips, the store that keeps the design texts while tips are off, and the
// menu toggle.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

namespace calc {

// The tips the program writes at start-up; chord buttons without a tip of their own get one.
void setStartupTips(forms::MainForm& m);
void toolstore(forms::MainForm& m, forms::SharedState& s);
void toolon(forms::MainForm& m, const forms::SharedState& s);
void tooloff(forms::MainForm& m);
void tipson(forms::MainForm& m, const forms::SharedState& s);

}  // namespace calc
