// The print dialog's procedures: the margin boxes and their arrows, PRINT (the page printed with
// its margins, then put back as it was) and CANCEL. Where the system has no printer at all the
// page is offered as a PDF file instead.
#pragma once

#include "print/print_context.h"

namespace print {

class ComposerForm;
class PrintDialogForm;

inline constexpr std::string_view kNoPrinter =
    "There is no printer on this system.\nThe page can be saved as a PDF file instead.";

// The dialog's load: centred, a margin of 0 set to its default, both shown.
void initdata(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform);

void cmdtopdown_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform);
void cmdtopup_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform);
void cmdleftdown_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform);
void cmdleftup_Click(PrintDialogForm& d, forms::SharedState& s, ui::Platform& platform);

void cmdprint_Click(PrintContext& ctx);
void cmdcancel_Click(PrintDialogForm& d);

// Prints the page box's whole text in its font size on the default printer.
void printbox(const ComposerForm& c, ui::Platform& platform);

}  // namespace print
