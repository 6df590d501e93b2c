// The arrange window "arrange": the names of the occupied slots of the user's instrument table in
// three columns of 17, each beside its slot number; dragging one name onto another swaps them.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace files {

class ArrangeForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "arrange";
    ArrangeForm();

    ui::Label Label1{"Label1"};
    ui::ControlArray<ui::Label> lblx{"lblx", 51};
    ui::ControlArray<ui::TextBox> txtx{"txtx", 51};
    ui::CommandButton cmdret{"cmdret"};
};

}  // namespace files
