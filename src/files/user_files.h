// The user's own files, chosen in file dialogs: userload reads one and decides its kind by its
// content, Saveas writes one of the kind asked for. Chord-text files hold the composer's page;
// settings files hold the data file's format and are read and built by the data-file encodings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/shared_state.h"
#include "ui/platform.h"

namespace files {

inline constexpr int kSettingsFile = 0;   // the data file's format
inline constexpr int kChordTextFile = 1;  // the composer's page as plain text

inline constexpr std::string_view kNoChordText =
    "Problem:  No data in chord printout area,\nhave to abort, sorry";
inline constexpr std::string_view kLoadCancelled =
    "The Cancel button was pressed or the file was not found";

// A text in the data file's format: at least 9 characters, beginning "Harmovel:" or
// "harmovel:". Every other text, an empty one included, is a chord text.
bool issettingstext(std::string_view text);

// Where userload puts what it read (the text is in filetext as well).
struct LoadTargets {
    // A chord-text file: all print data cleared, the text the composer's page.
    std::function<void(const std::string& text)> chordtext;
    // Hook for the settings kind: applies filetext through the data-file encodings and brings
    // the custom editor and the main window's tuning list up to date. Until it is set, a
    // settings file is read and left alone.
    std::function<void()> settings;
};

// Reads a file chosen in the open dialog into lastfile and filetext and loads it by its kind.
void userload(forms::SharedState& s, ui::Platform& platform, const LoadTargets& to);

// Writes a file chosen in the save dialog: with kChordTextFile the composer's page text
// (pagetext) and a line end; with any other kind the settings text.
void Saveas(forms::SharedState& s, ui::Platform& platform, int ftype, std::string_view pagetext);

// Hook for the settings kind: the settings file's text as the data-file encodings build it, or
// nothing when they refused (having said why). Not built yet: it gives nothing.
std::optional<std::string> settingsfiletext(forms::SharedState& s);

}  // namespace files
