#include "ui/qt/widget_group.h"

#include <algorithm>

namespace ui::qt {

WidgetGroup::WidgetGroup(QWidget* canvas) : QWidget(canvas) {
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);  // until it has members
}

void WidgetGroup::place(QWidget* member, const QRect& onCanvas) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [member](const Member& m) { return m.widget == member; });
    if (it == members_.end())
        members_.push_back({member, onCanvas});
    else
        it->onCanvas = onCanvas;
    QRect bounds;
    for (const Member& m : members_) bounds |= m.onCanvas;
    if (bounds != geometry()) {
        // The group moves: every member keeps its place on the canvas.
        setGeometry(bounds);
        for (const Member& m : members_) m.widget->setGeometry(m.onCanvas.translated(-pos()));
    } else {
        member->setGeometry(onCanvas.translated(-pos()));
    }
}

QRect canvasGeometry(const QWidget* widget) {
    const QRect g = widget->geometry();
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const WidgetGroup*>(parent) ? g.translated(parent->pos()) : g;
}

}  // namespace ui::qt
