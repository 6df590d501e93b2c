/*
 * Builds the print dialog in its constructor: caption and size, then the labels, the two margin
 * boxes with an arrow on each side, and the two command buttons. Nothing here fills the boxes or
 * reacts to a click; the code that wires the window does that.
 */
#include "print/print_dialog_form.h"

#include <initializer_list>

#include "print/form_layout.h"

namespace print {

PrintDialogForm::PrintDialogForm() : ui::Form(std::string(kName)) {
    using namespace layout;
    Caption = "harmovel print dialog box";
    EscapeCloses = true;
    Width = 5760;
    // The lowest controls, PRINT and CANCEL, end at 2760 + 600 = 3360, inside this height; a row
    // added below them needs a larger value.
    Height = 3720;
    label(Label1, "Settings:", 120, 120, 2400);
    label(Label2, "Top Margin (number of lines)", 240, 480, 2880);
    button(cmdtopdown, "<", 3240, 420, 480, 375);
    numberBox(txttop, 3780, 420, "use arrows to increase or decrease");
    button(cmdtopup, ">", 4560, 420, 480, 375);
    label(Label3, "Left Margin (character spaces)", 240, 1020, 2880);
    button(cmdleftdown, "<", 3240, 960, 480, 375);
    numberBox(txtleft, 3780, 960, "use arrows to increase or decrease");
    button(cmdleftup, ">", 4560, 960, 480, 375);
    label(Label4, "Notes:", 120, 1560, 2400);
    label(Label5, "Prints in \"Portait\" (long) style only", 240, 1860, 5280);
    label(Label6, "Prints to your default printer", 240, 2160, 5280);
    button(cmdprint, "PRINT", 600, 2760, 1920, 600);
    button(cmdcancel, "CANCEL", 3240, 2760, 1920, 600);
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) add(*l);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cmdtopdown, &txttop, &cmdtopup, &cmdleftdown,
                                             &txtleft, &cmdleftup, &cmdprint, &cmdcancel})
        add(*c);
}

}  // namespace print
