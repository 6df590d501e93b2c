// What a dragged box carries: which widget of this process it is. A drop reads the widget back
// from the data itself, so it needs no drag in progress here: the platform's drop of our own drag
// and a drop delivered by a test are read alike.
#pragma once

#include <QMimeData>
#include <QWidget>

namespace ui::qt {

// Data naming `source`; the caller owns it (QDrag takes it over).
QMimeData* dragData(const QWidget* source);
// The widget the data names when it is `window` or lies inside it, else nullptr.
QWidget* dragSource(const QMimeData* data, const QWidget* window);

}  // namespace ui::qt
