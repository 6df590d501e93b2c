// The user's own files, chosen in file dialogs: userload reads one and decides its kind by its
// content, Saveas writes one of the kind asked for. Chord-text files hold the composer's page;
// settings files hold the data file's format (settings_files.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

inline constexpr int kSettingsFile = 0;   // the data file's format
inline constexpr int kChordTextFile = 1;  // the composer's page as plain text

inline constexpr std::string_view kNoChordText =
    "Problem:  No data in chord printout area,\nhave to abort, sorry";
inline constexpr std::string_view kLoadCancelled =
    "The Cancel button was pressed or the file was not found";

// Where userload puts what it read (the text is in filetext as well).
struct LoadTargets {
    // A text with the data file's marker: the settings and records it holds are taken.
    std::function<void()> settings;
    // Any other text: all print data cleared, the text the composer's page.
    std::function<void(const std::string& text)> chordText;
};

// Reads a file chosen in the open dialog into lastfile and filetext and loads it by its kind.
// A file larger than any the program writes is refused unread.
void userload(forms::SharedState& s, ui::Platform& platform, const LoadTargets& to);

// Writes a file chosen in the save dialog, after the overwrite question: with kChordTextFile the
// composer's page and a line end, with kSettingsFile the settings file's text.
void Saveas(const forms::MainForm& m, forms::SharedState& s, ui::Platform& platform, int ftype,
            std::string_view pagetext);

}  // namespace files
