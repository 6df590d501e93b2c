#include "ui/qt/face_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/qt/painted_faces.h"
#include "ui/qt/text_layouts.h"

namespace ui::qt {

FaceButton::FaceButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FaceButton::setFace(std::optional<QColor> face) {
    if (face == face_) return;
    face_ = face;
    update();
    repaintInGroup(this);
}

void FaceButton::setText(const QString& text) {
    if (text == QPushButton::text()) return;
    QPushButton::setText(text);
    repaintInGroup(this);
}

bool FaceButton::event(QEvent* e) {
    if (e->type() == QEvent::FontChange) fontNumber_ = -1;
    const bool handled = QPushButton::event(e);
    // The style's polish clears the attribute for buttons it draws itself; this one draws itself.
    if (e->type() == QEvent::Polish && !paintedByGroup(this)) setAttribute(Qt::WA_OpaquePaintEvent);
    if (changesLook(e)) repaintInGroup(this, e);
    return handled;
}

void FaceButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void FaceButton::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    drawFace(p, picture(), e->region());
}

const QPixmap& FaceButton::picture() const {
    const QPalette& pal = palette();
    const bool enabled = isEnabled();
    if (fontNumber_ < 0) fontNumber_ = fontNumber(font());
    FaceKey key{size(), devicePixelRatioF(), text(), fontNumber_};
    key.colours = {
        face_ ? face_->rgba() : 0,
        pal.color(QPalette::Button).rgba(),
        pal.color(QPalette::Light).rgba(),
        pal.color(QPalette::Dark).rgba(),
        pal.color(QPalette::Mid).rgba(),
        pal.color(QPalette::WindowText).rgba(),
        pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText).rgba()};
    key.flags = (face_ ? 1u : 0u) | (isDown() ? 2u : 0u) | (isChecked() ? 4u : 0u) |
                (hasFocus() ? 8u : 0u) | (enabled ? 16u : 0u);
    return paintedFace(key, *this, [this](QPainter& face) { draw(face); });
}

void FaceButton::draw(QPainter& p) const {
    const QRect r = rect();
    const QPalette& pal = palette();
    if (face_) {
        p.fillRect(r, isDown() ? face_->darker(120) : *face_);
        // The outline in one-pixel fills: a pen stroke costs several times as much.
        const QColor edge(0x40, 0x40, 0x40);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), edge);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), edge);
    } else {
        // A raised panel, sunken while pressed, drawn in fills: the style's bevel is rendered into
        // a pixmap for every button size, and the window has many sizes.
        const bool down = isDown() || isChecked();
        p.fillRect(r, pal.color(QPalette::Button));
        const QColor lit = pal.color(down ? QPalette::Dark : QPalette::Light);
        const QColor shade = pal.color(down ? QPalette::Light : QPalette::Dark);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), lit);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), lit);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shade);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), shade);
        p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), pal.color(QPalette::Mid));
        p.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), pal.color(QPalette::Mid));
    }
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
    const QRect box = r.adjusted(1, 1, -1, -1);
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // An ampersand marks the access key, drawn underlined, as the button takes it (Alt and the
    // key); the few such captions are drawn directly.
    if (text().contains('&')) {
        p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
        return;
    }
    const QStaticText caption = laidOut(text(), font(), box.width());
    const QSizeF size = caption.size();
    p.drawStaticText(QPointF(box.left(), box.top() + (box.height() - size.height()) / 2), caption);
}

}  // namespace ui::qt
