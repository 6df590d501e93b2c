/*
 * Keeps a window's controls findable by name and index, and applies its close, centring and menu
 * rules. Pointers are stored, not owned, so registered controls must live as long as the form uses
 * them.
 */
#include "ui/form.h"

namespace ui {

void Form::closeBox() {
    if (onClose)
        onClose();
    else
        Visible = false;
}

void Form::centre(int screenWidth, int screenHeight) {
    Left = (screenWidth - Width) / 2;
    Top = (screenHeight - Height) / 2;
}

Control* Form::find(std::string_view name, int index) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (Control* c : it->second)
        if (c->index() == index) return c;
    return nullptr;
}

bool Form::has(std::string_view name) const {
    return byName_.find(name) != byName_.end();
}

void Form::add(Control& c) {
    byName_[c.name()].push_back(&c);
    // Menu items stay out of the drawing order but can still be found by name.
    if (c.kind() != ControlKind::MenuItem) ordered_.push_back(&c);
}

void Form::disableUnwiredMenuItems() {
    for (auto& [name, controls] : byName_)
        for (Control* c : controls)
            if (c->kind() == ControlKind::MenuItem) {
                auto* item = static_cast<MenuItem*>(c);
                // An item with children opens a list, so it stays enabled without a handler of its
                // own.
                if (item->items.empty() && !item->isSeparator() && !item->onClick)
                    item->Enabled = false;
            }
}

void Form::registerMenu(MenuItem& item) {
    byName_[item.name()].push_back(&item);
    for (MenuItem* child : item.items) registerMenu(*child);
}

}  // namespace ui
