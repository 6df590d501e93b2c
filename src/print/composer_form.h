// The print composer "mprint": the chord page in a fixed-pitch page box that the user may edit,
// the layout settings the camera and the printer use, and the file and print menus. Its close
// box discards it; it is built again from the shared state when needed.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace print {

class ComposerForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "mprint";
    ComposerForm();

    ui::RichTextBox rtbprint{"rtbprint"};  // the page box

    ui::CommandButton cmdshow{"cmdshow"}, cmdprint{"cmdprint"}, cmdclear{"cmdclear"},
        cmdret{"cmdret"}, cmdfonthelp{"cmdfonthelp"};
    ui::TextBox txtchar{"txtchar"}, txtspace{"txtspace"}, txtfont{"txtfont"}, txtlines{"txtlines"};
    ui::CommandButton cmdchardown{"cmdchardown"}, cmdcharup{"cmdcharup"};
    ui::CommandButton cmdspacedown{"cmdspacedown"}, cmdspaceup{"cmdspaceup"};
    ui::CommandButton cmddownfont{"cmddownfont"}, cmdupfont{"cmdupfont"};
    ui::CheckBox chkmult{"chkmult"}, chkalt{"chkalt"};
    ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
        Label5{"Label5"}, Label6{"Label6"};

    ui::MenuItem mnufile{"mnufile"}, mnuload{"mnuload"}, mnusave{"mnusave"}, mnu2{"mnu2"},
        mnuexit{"mnuexit"};
    // Beside the design's items: the page's chord shapes as a chart.
    ui::MenuItem mnusavechart{"mnusavechart"};
    ui::MenuItem mnuprintmain{"mnuprintmain"}, mnuguitar{"mnuguitar"}, mnupiano{"mnupiano"},
        mnu1{"mnu1"}, mnuprint{"mnuprint"};
    ui::MenuItem mnuhelptitle{"mnuhelptitle"}, mnuhelpcomplete{"mnuhelpcomplete"};

  private:
    void layoutSettings();
    void buildMenus();
};

}  // namespace print
