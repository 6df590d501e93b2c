#include "ui/qt/menu_bar.h"

#include <QMenu>

#include "ui/qt/views.h"

namespace ui::qt {

namespace {

// A literal ampersand in a caption must not become a mnemonic.
QString actionText(const std::string& caption) {
    return QString::fromLatin1(caption).replace('&', QStringLiteral("&&"));
}

QString captionOf(const QAction* a) {
    return a->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

MenuBarView::MenuBarView(const Form& form, QMenuBar* bar, Dispatch dispatch)
    : dispatch_(std::move(dispatch)) {
    for (MenuItem* title : form.menuBar()) {
        QMenu* menu = bar->addMenu(actionText(title->Caption));
        entries_[title] = Entry{menu->menuAction(), std::nullopt};
        for (MenuItem* item : title->items) build(*item, menu);
    }
}

void MenuBarView::build(MenuItem& item, QMenu* into) {
    QAction* action = nullptr;
    if (item.isSeparator()) {
        action = into->addSeparator();
    } else if (!item.items.empty()) {
        QMenu* sub = into->addMenu(actionText(item.Caption));
        action = sub->menuAction();
        // A submenu that fills itself does so as it opens.
        if (item.onClick)
            QObject::connect(sub, &QMenu::aboutToShow,
                             [this, &item] { dispatch_([&item] { item.click(); }); });
        for (MenuItem* child : item.items) build(*child, sub);
    } else {
        action = into->addAction(actionText(item.Caption));
        if (!item.Shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromLatin1(item.Shortcut)));
        QObject::connect(action, &QAction::triggered,
                         [this, &item] { dispatch_([&item] { item.click(); }); });
    }
    entries_[&item] = Entry{action, std::nullopt};
}

void MenuBarView::sync() {
    for (auto& [item, entry] : entries_) {
        // A click toggles a checkable action by itself: the model's mark is put back.
        if (entry.seen == item->changes() && entry.action->isChecked() == item->Checked) continue;
        QSignalBlocker block(entry.action);
        if (!item->isSeparator()) entry.action->setText(actionText(item->Caption));
        // Only a checked item is checkable, so unchecked items show no empty box.
        entry.action->setCheckable(item->Checked);
        entry.action->setChecked(item->Checked);
        entry.action->setVisible(item->Visible);
        entry.action->setEnabled(item->Enabled);
        entry.seen = item->changes();
    }
}

QAction* MenuBarView::action(const MenuItem& item) const {
    auto it = entries_.find(&item);
    return it == entries_.end() ? nullptr : it->second.action;
}

std::optional<Value> MenuBarView::read(const MenuItem& item, std::string_view p) const {
    const QAction* a = action(item);
    if (!a) return std::nullopt;
    // A separator shows no caption; its "-" is what makes it one.
    if (p == "Caption") return item.isSeparator() ? Value{item.Caption} : text(captionOf(a));
    if (p == "Checked") return number(a->isChecked());
    if (p == "Visible") return number(a->isVisible());
    if (p == "Enabled") return number(a->isEnabled());
    return std::nullopt;
}

}  // namespace ui::qt
