/*
 * Passes announcements from another thread to deliver() on the event loop. loop_ is the context of
 * each queued call and timer, so its destruction cancels those still pending.
 */
#include "ui/qt/queued_delivery.h"

#include <QMetaObject>
#include <QTimer>

namespace ui::qt {

std::function<void()> QueuedDelivery::announcer() {
    return [this] {
        QMetaObject::invokeMethod(
            &loop_, [this] { deliver(); }, Qt::QueuedConnection);
    };
}

void QueuedDelivery::connect(std::function<void()> work, std::function<bool()> waiting) {
    work_ = std::move(work);
    waiting_ = std::move(waiting);
}

void QueuedDelivery::deliver() {
    if (!work_) return;
    work_();
    if (waiting_ && waiting_()) QTimer::singleShot(20, &loop_, [this] { deliver(); });
}

}  // namespace ui::qt
