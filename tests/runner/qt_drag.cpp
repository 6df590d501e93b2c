#include "qt_drag.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QTest>
#include <QWindow>
#include <memory>

#include "ui/qt/drag_data.h"

namespace runner {

void sendDrag(QWidget* source, QWidget* target) {
    // The press starts the source's drag. The offscreen platform runs no drag loop, so the drag
    // ends at once; the events a real one brings are then delivered as the platform would, to the
    // window and at the point, so the window finds the widget there that takes the drop, if any.
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    const QPointF at = target->mapTo(top, target->rect().center());
    const std::unique_ptr<QMimeData> data(ui::qt::dragData(source));
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &move);
    if (move.isAccepted()) {
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
    } else {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
    }
    QTest::mouseRelease(source, Qt::LeftButton, {}, source->rect().center());
}

}  // namespace runner
