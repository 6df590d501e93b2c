#include "ui/qt/cell_edit.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace ui::qt {

namespace {

constexpr const char* kMime = "application/x-harmovel-control";

}  // namespace

void CellEdit::mousePressEvent(QMouseEvent* e) {
    if (onDrop && e->button() == Qt::LeftButton) {
        // A draggable box starts its drag at once, without a click.
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData(kMime, QByteArray());
        drag->setMimeData(data);
        drag->setPixmap(grab());
        drag->exec(Qt::MoveAction);
        return;
    }
    QLineEdit::mousePressEvent(e);
    if (onPress) onPress();
}

CellEdit* CellEdit::dragged(const QDropEvent* e) const {
    auto* source = qobject_cast<CellEdit*>(e->source());
    if (!onDrop || !source || !source->onDrop || !e->mimeData()->hasFormat(kMime)) return nullptr;
    return source->window() == window() ? source : nullptr;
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
