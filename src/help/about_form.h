// The about box "frmAbout": the program's icon, title, version and description, "OK" and
// "System Info...". Modeless; discarded when it closes.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace help {

class AboutForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "frmAbout";
    AboutForm();

    ui::Image picIcon{"picIcon"};
    ui::Label lblTitle{"lblTitle"}, lblVersion{"lblVersion"}, lblDescription{"lblDescription"};
    ui::CommandButton cmdOK{"cmdOK"}, cmdSysInfo{"cmdSysInfo"};
};

}  // namespace help
