// The question window "camquestion": asked at the first snapshot after the start, whether the
// camera draws keyboard or stringed-instrument diagrams. Modeless; hidden, never discarded.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace print {

class QuestionForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "camquestion";
    QuestionForm();

    ui::Label Label1{"Label1"}, Label2{"Label2"};
    ui::CommandButton cmdpiano{"cmdpiano"}, cmdguitar{"cmdguitar"};
};

}  // namespace print
