// The custom data file beside the program: the user's instruments and the settings snapshot,
// read once at start-up and written at exit when something changed. The same text serves the
// settings files the user saves and loads.
#pragma once

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

inline constexpr const char* kDataFileName = "harmovel.txt";

// Reads the data file of the start-up directory and parses it; a missing or unreadable file is
// reported and leaves the table empty.
void loadcustom(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Writes the data file; false when the platform could not, the old file then being intact.
bool savecustom(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

// Parses `filetext` into the table and the snapshot and applies the settings it holds.
void getinstring(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Compacts the table, refreshes the snapshot and builds the line into `outtext`.
void getoutstring(const forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);

// The snapshot from the main window and the state, and applied back to them.
void settingsout(const forms::MainForm& m, forms::SharedState& s);
void settingsin(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform);
// Sets customdirty when the settings differ from the snapshot last read or written.
void checksave(const forms::MainForm& m, forms::SharedState& s);

}  // namespace files
