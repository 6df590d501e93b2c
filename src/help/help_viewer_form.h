// The help viewer "helpinfo": the help document in a rich-text area, the topic index and the find
// box. Modeless; discarded when it closes, so each opening starts afresh.
#pragma once

#include <string_view>

#include "help/help_search.h"
#include "ui/form.h"

namespace help {

class HelpViewerForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "helpinfo";
    HelpViewerForm();

    ui::RichTextBox helptext{"helptext"};
    ui::Label Label2{"Label2"};  // "Index"
    ui::ComboBox cbo1{"cbo1"};
    ui::CommandButton findbut{"findbut"};
    ui::Label Label1{"Label1"};  // "entry below"
    ui::TextBox findtext{"findtext"};
    ui::CommandButton cmdpic{"cmdpic"}, returnbut{"returnbut"};

    HelpSearch search;
    std::string helpfilename;
};

}  // namespace help
