// A window's menu bar built from the form's menu models: a click on an item runs its Click;
// captions, check marks, visibility and enabling follow the model.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <map>
#include <optional>
#include <string_view>

#include "ui/form.h"
#include "ui/qt/control_view.h"

namespace ui::qt {

class MenuBarView {
  public:
    MenuBarView(const Form& form, QMenuBar* bar, Dispatch dispatch);

    void sync();
    QAction* action(const MenuItem& item) const;
    // Caption, Checked, Visible, Enabled as the action shows them.
    std::optional<Value> read(const MenuItem& item, std::string_view property) const;

  private:
    void build(MenuItem& item, QMenu* into);

    struct Entry {
        QAction* action;
        std::optional<ChangeCount> seen;  // the item's count when last applied
    };
    std::map<const MenuItem*, Entry> entries_;
    Dispatch dispatch_;
};

}  // namespace ui::qt
