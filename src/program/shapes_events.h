// The Chord Shapes window's event table, and its following of the main window after every
// event while it is open.
#pragma once

#include "shapes/shapes_form.h"

namespace program {

class Program;

// Wires the window and runs its load: the settings from the program's settings file, the
// shapes of the chord shown.
void wireShapesWindow(Program& p, shapes::ShapesForm& f);
// The main menu's "Chord Shapes..." (F8).
void showShapesWindow(Program& p);
// After every event: the open window follows the main window's chord, instrument and view, and
// a snapshot taken meanwhile keeps the shape chosen for the page's chart.
void followShapesWindow(Program& p);
// The composer's "Save Chart...": the page's chord shapes as a PDF or SVG chart.
void savePageChart(Program& p);

}  // namespace program
