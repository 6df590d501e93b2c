// The help viewer's procedures: opening with the help file, the topic index, Find, and the layout
// that follows the window's size. The caret of the text area shows each match, marked.
#pragma once

#include <string>

#include "help/help_viewer_form.h"
#include "ui/platform.h"

namespace help {

inline constexpr const char* kHelpFileName = "helpmc.rtf";

// Centres the window, loads the help file and fills the index list.
void Form_Load(HelpViewerForm& f, ui::Platform& platform, const std::string& startdir);
// The help file of the start-up directory, else of the platform's data directories in order;
// empty when there is none.
std::string helpFilePath(const ui::Platform& platform, const std::string& startdir);
// Shows the help file in the text area; without one the area stays empty.
void loaddata(HelpViewerForm& f, ui::Platform& platform, const std::string& startdir);
// Fills the index list with the topic captions in table order.
void dataload(HelpViewerForm& f);
// The index list's choice: jumps to that topic's heading.
void cbo1_Click(HelpViewerForm& f);
// Find next for the find box's text.
void findcommand(HelpViewerForm& f);
// Enter or line feed in the find box runs Find, the focus left in the find box.
void findtext_KeyPress(HelpViewerForm& f, int keyAscii);
void Form_Resize(HelpViewerForm& f);

}  // namespace help
