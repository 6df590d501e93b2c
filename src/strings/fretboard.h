// The fretboard: laying out a string count, filling each string from its open note in the nut
// cell, and the right- and left-handed views.
#pragma once

#include <string>

namespace calc {
class MainForm;
class Program;
}  // namespace calc

namespace strings {

void string6g(calc::Program& p);
void string4b(calc::Program& p);
void string5b(calc::Program& p);
void string5banjo(calc::Program& p);
// The standard guitar tuning E, B, G, D, A, E on strings 0 to 5.
void normnotes(calc::Program& p);
// Writes the open note into string s's nut cell and the notes a semitone apart along the string.
void doline(calc::Program& p, int s, std::string note);
// Fills every string again from its nut cell, under the spelling in force.
void doalldoline(calc::Program& p);
// The view is left-handed exactly when the view list shows "Left Hand".
bool lefthanded(const calc::MainForm& m);
void dorightlefthand(calc::Program& p);
void right6(calc::Program& p);
void left6(calc::Program& p);
// Sets the Left of the six cells first to first + 5.
void getleft6(calc::Program& p, int first, int left);

}  // namespace strings
