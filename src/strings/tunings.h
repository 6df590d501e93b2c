// The instrument row: the tuning list of the chosen family, and applying the chosen tuning.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace strings {

// Whether a text is one of the nine family texts.
bool namesFamily(std::string_view text);
// The family text shown, or, when that names no family, the family whose tunings are listed.
std::string familyInEffect(const forms::MainForm& m, const forms::SharedState& s);
// Rebuilds the tuning list for the family shown and shows its first name; applies nothing.
void presets(forms::MainForm& m, forms::SharedState& s);
// Applies the tuning shown, within the family shown, and redraws the marks.
void gettuning(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

void cbotype_Click(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
void cbotuning_Click(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Typed text: another family typed in full is taken as if chosen (the focus stays); any other
// text leaves the tuning list and the fretboard as they are.
void cbotype_Change(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Typed text: a tuning of the list typed in full is applied, within the family in effect; any
// other text applies nothing.
void cbotuning_Change(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

}  // namespace strings
