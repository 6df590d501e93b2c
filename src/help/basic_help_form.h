// The basic help window "mhelp": short paragraphs under their headings beside two pictures of the
// main window, whose parts carry caption labels. Modeless; discarded when it closes.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace help {

class BasicHelpForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "mhelp";
    static constexpr int kSections = 9;
    static constexpr int kPictureLabels = 11;
    BasicHelpForm();

    // The pictures first, so that their caption labels lie above them.
    ui::Image Image1{"Image1"}, Image2{"Image2"};
    ui::ControlArray<ui::Label> lblpic{"lblpic", kPictureLabels};
    ui::ControlArray<ui::Label> lblhead{"lblhead", kSections};
    ui::ControlArray<ui::Label> lbltext{"lbltext", kSections};
    ui::Label lblnote{"lblnote"}, lblmenus{"lblmenus"};
    ui::CommandButton cmdhelp2{"cmdhelp2"}, cmdreturn{"cmdreturn"};
};

}  // namespace help
