/*
 * Shows one line of text in a sunken box whose pixels may be shared with other boxes. A setter
 * that changes something asks for a repaint twice: update() serves a box that paints itself,
 * repaintInGroup() one that its WidgetGroup paints. Both ways end in picture(), which gathers what
 * draw() depends on into a key and hands it to paintedFace() with draw() as the painter.
 */
#include "ui/qt/readout_box.h"

#include "ui/qt/painted_faces.h"
#include "ui/qt/text_layouts.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui::qt {

ReadoutBox::ReadoutBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void ReadoutBox::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
    repaintInGroup(this);
}

void ReadoutBox::setBackground(const QColor& colour) {
    if (colour == background_) return;
    background_ = colour;
    update();
    repaintInGroup(this);
}

void ReadoutBox::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    update();
    repaintInGroup(this);
}

bool ReadoutBox::event(QEvent* e) {
    // A negative number makes the next picture() ask for the number of the new font.
    if (e->type() == QEvent::FontChange) fontNumber_ = -1;
    const bool handled = QWidget::event(e);
    // The event goes along because Show and Hide make the group work out its layout again, not
    // just repaint the box.
    if (changesLook(e)) repaintInGroup(this, e);
    return handled;
}

void ReadoutBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    drawFace(p, picture(), e->region());
}

const QPixmap& ReadoutBox::picture() const {
    const QPalette& pal = palette();
    if (fontNumber_ < 0) fontNumber_ = fontNumber(font());
    FaceKey key{size(), devicePixelRatioF(), text_, fontNumber_};
    // Whatever draw() reads must be in the key, or boxes that differ in it would share one
    // picture.
    key.colours = {
        background_.rgba(), pal.color(QPalette::Dark).rgba(), pal.color(QPalette::Light).rgba(),
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text).rgba()};
    key.flags = static_cast<unsigned>(alignment_.toInt());
    return paintedFace(key, *this, [this](QPainter& face) { draw(face); });
}

void ReadoutBox::draw(QPainter& p) const {
    const QRect r = rect();
    p.fillRect(r, background_);
    // A sunken edge, dark above and left, light below and right, in one-pixel fills (far cheaper
    // than pen strokes).
    const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), dark);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), dark);
    // The light fills come last, so the top right and bottom left corner pixels are light.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), light);
    if (text_.isEmpty()) return;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QRectF inner = QRectF(r).adjusted(2, 1, -2, -1);
    const QStaticText shown = laidOut(text_, font());
    const QSizeF size = shown.size();
    // In a box 60 wide, inner runs from 2 to 58: text 30 wide starts at 28 on the right, 15
    // centred, 2 on the left.
    const qreal x = alignment_ & Qt::AlignRight     ? inner.right() - size.width()
                    : alignment_ & Qt::AlignHCenter ? inner.center().x() - size.width() / 2
                                                    : inner.left();
    // alignment_ decides x alone; the text is centred vertically whatever it says.
    p.drawStaticText(QPointF(x, inner.center().y() - size.height() / 2), shown);
}

void ReadoutBox::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && onPress) onPress();
}

}  // namespace ui::qt
