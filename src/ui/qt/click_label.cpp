/*
 * Lets QLabel handle the press first, then runs onPress if set.
 */
#include "ui/qt/click_label.h"

namespace ui::qt {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (onPress) onPress();
}

}  // namespace ui::qt
