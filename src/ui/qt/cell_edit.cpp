#include "ui/qt/cell_edit.h"

#include <QDrag>
#include <QDragEnterEvent>

#include "ui/qt/drag_data.h"

namespace ui::qt {

void CellEdit::mousePressEvent(QMouseEvent* e) {
    if (onDrop && e->button() == Qt::LeftButton) {
        // A draggable box starts its drag at once, without a click.
        auto* drag = new QDrag(this);
        drag->setMimeData(dragData(this));
        drag->setPixmap(grab());
        // The picture stays under the pointer where the box was taken.
        drag->setHotSpot(e->position().toPoint());
        drag->exec(Qt::MoveAction);
        return;
    }
    QLineEdit::mousePressEvent(e);
    if (onPress) onPress();
}

CellEdit* CellEdit::dragged(const QDropEvent* e) const {
    // Only a box of this window that takes drops itself is dropped.
    auto* source = qobject_cast<CellEdit*>(dragSource(e->mimeData(), window()));
    return onDrop && source && source->onDrop ? source : nullptr;
}

void CellEdit::dragEnterEvent(QDragEnterEvent* e) {
    if (dragged(e))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CellEdit::dragMoveEvent(QDragMoveEvent* e) {
    if (dragged(e))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CellEdit::dropEvent(QDropEvent* e) {
    CellEdit* source = dragged(e);
    if (!source) return e->ignore();
    e->acceptProposedAction();
    onDrop(source->control());
}

}  // namespace ui::qt
