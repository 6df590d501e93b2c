// The camera window "ccamera": the counters and the last snapshot's names after every snapshot,
// with a drawing of a camera. Hidden and shown again, never discarded.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace print {

class CameraForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "ccamera";
    CameraForm();

    ui::Shape cambase{"cambase"}, Shape1{"Shape1"}, Shape2{"Shape2"};
    ui::Shape lensouter{"lensouter"}, lensinner{"lensinner"};
    ui::Label lbltype{"lbltype"}, lbltaken{"lbltaken"}, lbllast{"lbllast"}, lblleft{"lblleft"};
    ui::CommandButton cmdret{"cmdret"}, cmdview{"cmdview"}, cmdclear{"cmdclear"};
};

}  // namespace print
