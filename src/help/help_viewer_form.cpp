/*
 * Creates the help viewer's controls with their texts, tips and sizes and adds them to the form.
 * Form_Resize has to run before the layout is usable, because the controls below the text area
 * start with a top of 0.
 */
#include "help/help_viewer_form.h"

#include <initializer_list>
#include "ui/layout.h"

namespace help {

HelpViewerForm::HelpViewerForm() : ui::Form(std::string(kName)) {
    Caption = "   Help, vivudir, kestrin";
    EscapeCloses = true;
    Width = 9600;
    Height = 7800;
    // The tops and the text area's size follow the window in Form_Resize.
    helptext.Locked = true;
    place(helptext, 200, 120, 9200, 5955);
    ui::label(Label2, "Index", 240, 0, 615);
    // A prompt in place of a choice; the topics themselves are added later by dataload.
    cbo1.setText("Use Down Arrow at Right - >");
    cbo1.ToolTipText = "index of major categories";
    place(cbo1, 240, 0, 3855, 315);
    findbut.Caption = "Find";
    findbut.ToolTipText = "press to search for text below";
    place(findbut, 4440, 0, 735, 375);
    ui::label(Label1, "entry below", 5280, 0, 1095);
    findtext.ToolTipText = "enter text to find";
    place(findtext, 4440, 0, 2535, 315);
    // Left is 0 here as well: this button and returnbut are aligned from the window's right edge
    // later.
    ui::button(cmdpic, " view picture", 0, 0, 855, 495);
    returnbut.Caption = "RETURN";
    returnbut.ToolTipText = "return to main program";
    place(returnbut, 0, 0, 975, 495);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &helptext, &Label2, &cbo1, &findbut, &Label1, &findtext, &cmdpic, &returnbut})
        add(*c);
}

}  // namespace help
