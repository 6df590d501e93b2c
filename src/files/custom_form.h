// The custom editor "custom": one slot of the user's instrument table at a time, its name, view,
// string layout and six open notes, with the buttons that step, save, copy, delete and clear.
// Holds the controls at their design places and what the slot on show held when it was shown.
#pragma once

#include <string>
#include <string_view>

#include "ui/form.h"

namespace files {

class CustomForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "custom";
    CustomForm();

    // The item numbers and the texts beside them.
    ui::ControlArray<ui::Label> Label1{"Label1", 16};

    ui::CommandButton cmddown{"cmddown"}, cmdup{"cmdup"};
    ui::TextBox txtnum{"txtnum"}, txtinfo{"txtinfo"};
    ui::CommandButton cmdsettings{"cmdsettings"};
    ui::TextBox txtname{"txtname"};
    ui::CheckBox chkleft{"chkleft"};
    // Indexed by the layout code: 0 five-string banjo, 1 four, 2 five, 3 six strings.
    ui::ControlArray<ui::OptionButton> Option2{"Option2", 4};
    // Box k is the open note of fretboard string 5 - k; box 6 shows the gray note chosen.
    ui::ControlArray<ui::TextBox> txtnote{"txtnote", 7};
    ui::Label lblhigh{"lblhigh"}, lbllow{"lbllow"};
    // The gray note buttons 1 to 12, C to B; index 0 is unused and never shown.
    ui::ControlArray<ui::CommandButton> cmdret{"cmdret", 13};
    ui::CommandButton cmdsave{"cmdsave"}, cmdreturn{"cmdreturn"};
    ui::CommandButton cmddelentry{"cmddelentry"}, cmdclear{"cmdclear"}, cmdarrange{"cmdarrange"};

    ui::MenuItem mnufile{"mnufile"}, mnuload{"mnuload"}, mnusave{"mnusave"}, mnusep{"mnusep"},
        mnuexit{"mnuexit"};
    ui::MenuItem mnuhelp{"mnuhelp"}, mnuchelp{"mnuchelp"};

    // The stored data text of the slot on show, as textread found it; a declined edit puts its
    // view, layout and notes back.
    std::string shown = "03??????";
    // Set while a declined edit is being undone: the controls set back raise their clicks again.
    bool undoing = false;
    // formstart runs again when the window is first displayed.
    bool displayed = false;

    // The layout code of the selected button ('3' when none is).
    char layoutCode() const;
};

}  // namespace files
