// The instrument row: the tuning list of the chosen family, and applying the chosen tuning.
#pragma once

namespace calc {
class Program;
}

namespace strings {

// Rebuilds the tuning list for the family shown and shows its first name; applies nothing.
void presets(calc::Program& p);
// Applies the tuning shown, within the family shown, and redraws the marks.
void gettuning(calc::Program& p);

void cbotype_Click(calc::Program& p);
void cbotuning_Click(calc::Program& p);
// Typed text: a family typed in full is taken as if chosen (the focus stays); any other text
// empties the tuning list, which would otherwise offer the last family's tunings to no effect.
void cbotype_Change(calc::Program& p);
// Typed text: a tuning of the list typed in full is applied; any other text applies nothing.
void cbotuning_Change(calc::Program& p);

}  // namespace strings
