#include "ui/qt/face_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui::qt {

void FaceButton::setFace(std::optional<QColor> face) {
    face_ = face;
    QPalette p = palette();
    p.setColor(QPalette::Button, face ? *face : QPalette().color(QPalette::Button));
    setPalette(p);
    update();
}

// An ampersand marks the access key, drawn underlined, as the button takes it (Alt and the key).
void FaceButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    if (face_) {
        p.fillRect(rect(), isDown() ? face_->darker(120) : *face_);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        p.drawControl(QStyle::CE_PushButtonBevel, option);
    }
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(1, 1, -1, -1),
               Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

}  // namespace ui::qt
