// The string retune window "frmretune": a one-octave keyboard of buttons that gives the clicked
// string a new open note, or "no retune". Modeless; discarded when it closes.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace strings {

class RetuneForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "frmretune";
    RetuneForm();

    ui::Label Label1{"Label1"}, Label2{"Label2"};
    ui::ControlArray<ui::CommandButton> cmdret{"cmdret", 13};
};

}  // namespace strings
