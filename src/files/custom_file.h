// The custom data file beside the program: the user's instruments and the settings snapshot,
// read once at start-up and written at exit when something changed. The same text serves the
// settings files the user saves and loads.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

inline constexpr const char* kDataFileName = "harmovel.txt";
// The data file of the start-up directory.
std::string dataFilePath(const forms::SharedState& s);

// Reads the data file of the start-up directory and parses it, after removing what a killed save
// left; a missing or unreadable file and one that is no data file are reported and leave the
// table empty. Notes in `dataFileRead` how far the file was read.
void loadcustom(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Writes the data file; false when the platform could not, the old file then being intact.
bool savecustom(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

// Parses `filetext` into the table and the snapshot and applies the settings it holds; tells
// whether the text was read whole, damaged, or was no data text (and changed nothing).
forms::DataFileRead getinstring(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Compacts the table, refreshes the snapshot and builds the line into `outtext`.
void getoutstring(const forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

// The snapshot from the main window and the state, and applied back to them.
void settingsout(const forms::MainForm& m, forms::SharedState& s);
void settingsin(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Sets customdirty when the settings differ from the snapshot last read or written.
void checksave(const forms::MainForm& m, forms::SharedState& s);
// The settings as the start-up leaves them, and whether the user changed them since.
void rememberStartSettings(const forms::MainForm& m, forms::SharedState& s);
bool settingsChangedSinceStart(const forms::MainForm& m, const forms::SharedState& s);

}  // namespace files
