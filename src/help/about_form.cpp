#include "help/about_form.h"

#include <initializer_list>
#include "ui/layout.h"

namespace help {

AboutForm::AboutForm() : ui::Form(std::string(kName)) {
    Caption = "   kestrin Harmovel - chord calculator";
    EscapeCloses = true;
    Width = 5730;
    Height = 3765;
    picIcon.Picture = "harmovel.png";
    place(picIcon, 240, 240, 720, 720);
    lblTitle.Caption = "kestrin Harmovel";
    lblTitle.Font.FontSize = 14;
    lblTitle.Font.FontBold = true;
    place(lblTitle, 1200, 240, 4335, 480);
    lblVersion.Caption = "Version 3.0";  // the design's; the box writes the real one on load
    place(lblVersion, 1200, 780, 4335, 225);
    lblDescription.Caption =
        "App Description:  A chord calculator that will show notes on keyboard or stringed "
        "instruments based on a chord input, or will show possible chords output based on notes "
        "input.  Contains many options including multiple stored stringed instruments and tuning, "
        "custom options for stringed instruments, chord print and more.";
    place(lblDescription, 1200, 1125, 4335, 1170);
    ui::button(cmdOK, "OK", 4245, 2625, 1260, 345);
    ui::button(cmdSysInfo, "&System Info...", 4260, 3075, 1245, 345);
    // The list's element type is spelled out because the pointers have different control types,
    // from which none could be deduced. A control left out of this list would have its place but
    // not belong to the form.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&picIcon, &lblTitle, &lblVersion,
                                                              &lblDescription, &cmdOK, &cmdSysInfo})
        add(*c);
}

}  // namespace help
