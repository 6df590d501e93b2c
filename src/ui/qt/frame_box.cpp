/*
 * Draws in layers on each paint: the two border outlines, then a patch of window colour that
 * breaks the top edge, then the title over it. An empty title leaves the border whole.
 */
#include "ui/qt/frame_box.h"

#include <QPainter>

namespace ui::qt {

namespace {

constexpr int kTitleIndent = 8;

// A one-pixel rectangle outline, as four fills.
void outline(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

}  // namespace

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    title_.setTextFormat(Qt::PlainText);
}

void FrameBox::setTitle(const QString& title) {
    if (title == title_.text()) return;
    title_.setText(title);
    update();
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int lineHeight = fontMetrics().height();
    // The etched border: a dark line with a light one inside and below it.
    const QRect border = rect().adjusted(0, lineHeight / 2, -1, -1);
    // In a 100 by 50 box with line height 16 the dark outline spans 0,8 to 98,48, so the light
    // one, shifted by one, ends at 99,49, still inside.
    outline(p, border, palette().color(QPalette::Mid));
    outline(p, border.adjusted(1, 1, 1, 1), palette().color(QPalette::Light));
    if (title_.text().isEmpty()) return;
    // Laid out for the widget's font first, since the gap's width comes from the measured size.
    title_.prepare(QTransform(), font());
    const QSizeF size = title_.size();
    const QRectF gap(kTitleIndent - 2, 0, size.width() + 4, lineHeight);
    p.fillRect(gap, palette().color(QPalette::Window));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawStaticText(QPointF(kTitleIndent, (lineHeight - size.height()) / 2), title_);
}

}  // namespace ui::qt
