#include "ui/qt/drag_data.h"

#include <QCoreApplication>

namespace ui::qt {

namespace {

constexpr const char* kMime = "application/x-harmovel-control";

// The process and the widget's address: an address is only meaningful in the process that wrote it.
QByteArray identity(const QWidget* w) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(w));
}

}  // namespace

QMimeData* dragData(const QWidget* source) {
    auto* data = new QMimeData;
    data->setData(kMime, identity(source));
    return data;
}

QWidget* dragSource(const QMimeData* data, const QWidget* window) {
    if (!data || !window || !data->hasFormat(kMime)) return nullptr;
    const QByteArray named = data->data(kMime);
    // Compared, never dereferenced, until it is found among the window's own widgets.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (identity(w) == named) return w;
    return nullptr;
}

}  // namespace ui::qt
