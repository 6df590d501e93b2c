// The print composer's procedures: filling the window from the shared state, the font size from
// characters per line, keeping the page through a change of font, the line counter, the arrow
// buttons, leaving the window, and printing from it.
#pragma once

#include "print/print_context.h"

namespace print {

class ComposerForm;

// The window's load: centred, the page and the settings shown, the font size chosen.
void initdata(ComposerForm& c, PrintContext& ctx);
void charsize(ComposerForm& c, PrintContext& ctx);
void changefont(ComposerForm& c, forms::SharedState& s);
void getlinenumber(ComposerForm& c);

// The arrow buttons of characters per line, chord spacing and font size.
void cmdchardown_Click(ComposerForm& c, PrintContext& ctx);
void cmdcharup_Click(ComposerForm& c, PrintContext& ctx);
void cmdspacedown_Click(ComposerForm& c, PrintContext& ctx);
void cmdspaceup_Click(ComposerForm& c, PrintContext& ctx);
void cmddownfont_Click(ComposerForm& c, PrintContext& ctx);
void cmdupfont_Click(ComposerForm& c, PrintContext& ctx);
void cmdfonthelp_Click(ui::Platform& platform);

// Stores the settings and the page text in the shared state and hides the window.
void mexit(ComposerForm& c, forms::SharedState& s, ui::Platform& platform);
// Writes the waiting row to the page and opens the print dialog.
void chordprint(PrintContext& ctx);

// A chord-text file read by the user: all print data cleared, the text the page.
void loadChordText(PrintContext& ctx, const std::string& text);

}  // namespace print
