// The instrument row: the tuning list of the chosen family, and applying the chosen tuning.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace strings {

// Rebuilds the tuning list for the family shown and shows its first name; applies nothing.
void presets(forms::MainForm& m, forms::SharedState& s);
// Applies the tuning shown, within the family shown, and redraws the marks.
void gettuning(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

void cbotype_Click(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
void cbotuning_Click(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

}  // namespace strings
