// The Chord Shapes window's procedures: following the main window, showing the boxes, choosing
// one (which marks it on the fretboard in a colour of its own) and giving the fretboard its own
// marks back, the settings kept in the program's settings file, and what the buttons hand out.
#pragma once

#include <string>
#include <vector>

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "shapes/shapes_form.h"
#include "ui/program_settings.h"

namespace shapes {

// The colour of the chosen shape's places on the fretboard (0xBBGGRR): an orange that no other
// mark uses.
inline constexpr ui::Color kShapeMark = 0x2090F0;
// The program settings file's section for the window's settings.
inline constexpr const char* kSettingsSection = "shapes";

// Shows the settings as kept, defaults for what is missing or out of range.
void readSettings(ShapesForm& f, const ui::ProgramSettings& settings);
void writeSettings(const ShapesForm& f, ui::ProgramSettings& settings);
FinderSettings settingsOf(const ShapesForm& f);

// Finds the shapes again when the main window's chord, instrument or view, or the settings,
// changed since the list was made; then shows them and marks the chosen one. Cheap otherwise.
void followMain(ShapesForm& f, forms::MainForm& m, const forms::SharedState& s);
// Finds again whatever changed.
void refindShapes(ShapesForm& f, forms::MainForm& m, const forms::SharedState& s);

// Chooses the shape shown in box slot k (a click), or moves the choice by a key (the arrow
// keys by one box or one row, Page Up and Page Down by a screen, Home and End).
void chooseSlot(ShapesForm& f, forms::MainForm& m, int slot);
void moveChoice(ShapesForm& f, forms::MainForm& m, int keyCode);
void scrollRows(ShapesForm& f, int rows);

// Gives every cell the chosen shape marked its colour back, unless the main window has drawn
// it anew meanwhile.
void unmarkFretboard(ShapesForm& f, forms::MainForm& m);

// Key codes of the navigation keys, as the window system numbers them.
inline constexpr int kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36, kKeyLeft = 37,
                     kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// The chosen shape's sounding keys from the bass side, for a strum; empty without a choice.
std::vector<int> chosenKeys(const ShapesForm& f);
// The chosen shape as a plain-text box with CR LF line ends, for the print page.
std::string chosenBoxText(const ShapesForm& f, theory::SpellingMode mode);
// The header of charts and exports: name, tuning and capo.
std::string headerText(const ShapesForm& f, theory::SpellingMode mode);
// The shapes listed (or only the chosen one), named by their chord symbols.
std::string chordProText(const ShapesForm& f, theory::SpellingMode mode, bool chosenOnly);
struct ChartFile {
    std::string name;  // "" for the file chosen, else the suffix added before the extension
    std::string content;
};
// The chart as a PDF document, or SVG files (one sheet or one file per box).
std::vector<ChartFile> chartFiles(const ShapesForm& f, theory::SpellingMode mode, bool svg,
                                  bool perBox, bool chosenOnly);

}  // namespace shapes
