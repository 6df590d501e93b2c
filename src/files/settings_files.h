// Settings files: the user's instruments and the settings snapshot under a name of the user's
// choice, in the data file's one-line format; user_files.h chooses and writes the files.
#pragma once

#include <string>

#include "files/custom_form.h"
#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

// The dialogs: the open dialog offers all files and text files, text files preselected; the
// save dialog text files.
ui::FileDialog openDialog(const forms::SharedState& s);
ui::FileDialog saveDialog(const forms::SharedState& s);

// The whole text a settings file holds: the data file's line and its line end.
std::string settingsFileText(const forms::MainForm& m, forms::SharedState& s,
                             ui::Platform& platform);
// Takes a settings file's text from `filetext`: the records and the snapshot are replaced, the
// settings applied, the editor put on the first empty slot and the tuning list rebuilt.
void applySettingsFile(CustomForm& editor, forms::MainForm& m, forms::SharedState& s,
                       ui::Platform& platform);

}  // namespace files
