/*
 * Mirrors a form's menu models in Qt actions and sends clicks back through the dispatcher. The
 * constructor builds the actions recursively, filling one map from item to action and one list of
 * items per menu, and then runs the first sync. Each later sync first picks keyboard letters for
 * the menus that changed, then updates the actions whose change count, letter or check mark no
 * longer agrees with the model. The models are held by address, so they must outlive this view and
 * its actions.
 */
#include "ui/qt/menu_bar.h"

#include <QMenu>

#include "ui/mnemonics.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

// The mnemonic's marker goes before its letter; a literal ampersand in a caption must not become
// one.
QString actionText(const std::string& caption, std::size_t mnemonic = kNoMnemonic) {
    // "Save" with mnemonic 0 becomes "&Save", and "A&B" without one becomes "A&&B". With
    // kNoMnemonic no letter is marked.
    QString text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (i == mnemonic) text += '&';
        text += QChar(static_cast<unsigned char>(caption[i]));
        if (caption[i] == '&') text += '&';
    }
    return text;
}

// The caption without the marker: "&&" is an ampersand, "&" before a letter marks it.
QString captionOf(const QAction* a) {
    const QString text = a->text();
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and keeps what follows, so "&&" yields one ampersand and "&S" yields
        // "S". An ampersand at the very end has nothing to mark and stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        caption += text[i];
    }
    return caption;
}

}  // namespace

MenuBarView::MenuBarView(const Form& form, QMenuBar* bar, Dispatch dispatch)
    : dispatch_(std::move(dispatch)) {
    menus_.emplace_back(form.menuBar().begin(), form.menuBar().end());
    for (MenuItem* title : form.menuBar()) {
        QMenu* menu = bar->addMenu(actionText(title->Caption));
        // An empty count differs from any real one, so the first sync applies every entry.
        entries_[title] = Entry{menu->menuAction(), std::nullopt};
        menus_.emplace_back(title->items.begin(), title->items.end());
        for (MenuItem* item : title->items) build(*item, menu);
    }
    sync();
}

void MenuBarView::chooseMnemonics() {
    for (const std::vector<const MenuItem*>& menu : menus_) {
        bool changed = false;
        for (const MenuItem* item : menu) {
            const Entry& e = entries_.at(item);
            // This compares with the count that sync stores afterwards, so the letters must be
            // chosen before sync's loop marks the items as seen. The lookup by at() also needs
            // every listed item to have its entry, which is why sync runs only once building is
            // done.
            changed = changed || e.seen != item->changes();
        }
        if (!changed) continue;
        std::vector<std::string> captions;
        for (const MenuItem* item : menu) captions.push_back(item->Caption);
        const std::vector<std::size_t> places = mnemonics(captions);
        // One changed caption can move the letters of its neighbours, so the whole menu is chosen
        // again. An item whose own count stayed the same is then caught in sync by its differing
        // appliedMnemonic.
        for (std::size_t k = 0; k < menu.size(); ++k) entries_.at(menu[k]).mnemonic = places[k];
    }
}

void MenuBarView::build(MenuItem& item, QMenu* into) {
    QAction* action = nullptr;
    if (item.isSeparator()) {
        action = into->addSeparator();
    } else if (!item.items.empty()) {
        QMenu* sub = into->addMenu(actionText(item.Caption));
        action = sub->menuAction();
        menus_.emplace_back(item.items.begin(), item.items.end());
        // A submenu that fills itself does so as it opens.
        if (item.onClick)
            QObject::connect(sub, &QMenu::aboutToShow,
                             [this, &item] { dispatch_([&item] { item.click(); }); });
        for (MenuItem* child : item.items) build(*child, sub);
    } else {
        action = into->addAction(actionText(item.Caption));
        if (!item.Shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromLatin1(item.Shortcut)));
        // The handler captures this view and the item by reference, so neither may move or go away
        // while the action can still fire.
        QObject::connect(action, &QAction::triggered,
                         [this, &item] { dispatch_([&item] { item.click(); }); });
    }
    entries_[&item] = Entry{action, std::nullopt};
}

void MenuBarView::sync() {
    chooseMnemonics();
    for (auto& [item, entry] : entries_) {
        // A click toggles a checkable action by itself: the model's mark is put back.
        if (entry.seen == item->changes() && entry.appliedMnemonic == entry.mnemonic &&
            entry.action->isChecked() == item->Checked)
            continue;
        // Copying the model into the action must not look like a change made by the user, so its
        // signals stay silent until the end of this pass.
        QSignalBlocker block(entry.action);
        if (!item->isSeparator()) entry.action->setText(actionText(item->Caption, entry.mnemonic));
        // Only a checked item is checkable, so unchecked items show no empty box.
        entry.action->setCheckable(item->Checked);
        entry.action->setChecked(item->Checked);
        entry.action->setVisible(item->Visible);
        entry.action->setEnabled(item->Enabled);
        entry.seen = item->changes();
        entry.appliedMnemonic = entry.mnemonic;
    }
}

QAction* MenuBarView::action(const MenuItem& item) const {
    auto it = entries_.find(&item);
    return it == entries_.end() ? nullptr : it->second.action;
}

std::optional<Value> MenuBarView::read(const MenuItem& item, std::string_view p) const {
    const QAction* a = action(item);
    // An empty result means either an item that has no action here or, at the end, a property that
    // the menu does not show.
    if (!a) return std::nullopt;
    // A separator shows no caption; its "-" is what makes it one.
    if (p == "Caption") return item.isSeparator() ? Value{item.Caption} : text(captionOf(a));
    if (p == "Checked") return number(a->isChecked());
    if (p == "Visible") return number(a->isVisible());
    if (p == "Enabled") return number(a->isEnabled());
    return std::nullopt;
}

}  // namespace ui::qt
