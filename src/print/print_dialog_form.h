// The print dialog "printdialog": the top and left margins, and PRINT or CANCEL. Hidden and shown
// again, never discarded.
#pragma once

#include <string_view>

#include "ui/form.h"

namespace print {

class PrintDialogForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "printdialog";
    PrintDialogForm();

    ui::TextBox txttop{"txttop"}, txtleft{"txtleft"};
    ui::CommandButton cmdtopdown{"cmdtopdown"}, cmdtopup{"cmdtopup"};
    ui::CommandButton cmdleftdown{"cmdleftdown"}, cmdleftup{"cmdleftup"};
    ui::CommandButton cmdprint{"cmdprint"}, cmdcancel{"cmdcancel"};
    ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
        Label5{"Label5"}, Label6{"Label6"};
};

}  // namespace print
