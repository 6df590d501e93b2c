// The fretboard: laying out a string count, filling each string from its open note in the nut
// cell, and the right- and left-handed views.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"

#include <string>

namespace strings {

void string6g(forms::MainForm& m, forms::SharedState& s);
void string4b(forms::MainForm& m, forms::SharedState& s);
void string5b(forms::MainForm& m, forms::SharedState& s);
void string5banjo(forms::MainForm& m, forms::SharedState& s);
// The standard guitar tuning E, B, G, D, A, E on strings 0 to 5.
void normnotes(forms::MainForm& m, forms::SharedState& s);
// Writes the open note into string row's nut cell and the notes a semitone apart along the string.
void doline(forms::MainForm& m, forms::SharedState& s, int row, std::string note);
// Fills every string again from its nut cell, under the spelling in force.
void doalldoline(forms::MainForm& m, forms::SharedState& s);
// The view is left-handed exactly when the view list shows "Left Hand".
bool leftHanded(const forms::MainForm& m);
void dorightlefthand(forms::MainForm& m, forms::SharedState& s);
void right6(forms::MainForm& m);
void left6(forms::MainForm& m);
// Sets the Left of the six cells first to first + 5.
void getleft6(forms::MainForm& m, int first, int left);

}  // namespace strings
