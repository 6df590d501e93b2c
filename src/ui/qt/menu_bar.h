// A window's menu bar built from the form's menu models: a click on an item runs its Click;
// captions, check marks, visibility and enabling follow the model. Every menu and item gets a
// keyboard letter of its caption, underlined, which the caption read back does not show.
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

    // Chooses the letters of each menu whose captions changed.
    void chooseMnemonics();

    struct Entry {
        QAction* action;
        std::optional<ChangeCount> seen;  // the item's count when last applied
        std::size_t mnemonic = std::string::npos;
        std::size_t appliedMnemonic = std::string::npos;  // the letter `seen` was applied with
    };
    std::map<const MenuItem*, Entry> entries_;
    // The items of each menu, the bar's titles first: one letter each within one of them.
    std::vector<std::vector<const MenuItem*>> menus_;
    Dispatch dispatch_;
};

}  // namespace ui::qt
