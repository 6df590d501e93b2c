/*
 * Paints a form's shapes and lines straight from the model, with no widget for each. The
 * constructor lists those controls once, with the change count and the rectangle last seen. Each
 * sync compares the counts and asks Qt to repaint only the affected places, and the paint event
 * then reads the controls' current state. The list holds plain pointers, so it must be emptied
 * with retire() before the controls go.
 */
#include "ui/qt/canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/qt/colors.h"
#include "ui/qt/control_view.h"

namespace ui::qt {

namespace {

QRect pixels(const Control& c) {
    return QRect(toPixels(c.Left), toPixels(c.Top), toPixels(c.Width), toPixels(c.Height));
}

void paintShape(QPainter& p, const Shape& s) {
    p.setPen(s.Bordered ? QPen(toQColor(s.BorderColor)) : QPen(Qt::NoPen));
    p.setBrush(s.Filled ? QBrush(toQColor(s.FillColor)) : QBrush(Qt::NoBrush));
    // A one-pixel outline reaches one pixel past the rectangle it is given: a box 10 wide is drawn
    // as 9 to cover 10 columns.
    QRect r = pixels(s);
    // The border lies inside the control's box.
    if (s.Bordered) r.adjust(0, 0, -1, -1);
    switch (s.ShapeForm) {
        case Shape::Form::Rectangle:
            p.drawRect(r);
            break;
        case Shape::Form::RoundedRectangle:
            p.drawRoundedRect(r, 4, 4);
            break;
        case Shape::Form::Oval:
            p.drawEllipse(r);
            break;
        case Shape::Form::Circle: {
            // The largest circle centred in the box.
            const QRectF box(r);
            // In a 30 by 20 box at the origin d is 20, so the circle spans x from 5 to 25.
            const qreal d = std::min(box.width(), box.height());
            p.drawEllipse(QRectF(box.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
            break;
        }
    }
}

// The pixels a painted control may touch.
QRect bounds(const Control& c) {
    if (c.kind() != ControlKind::Line) return pixels(c);
    const auto& l = static_cast<const Line&>(c);
    // This must allow for the width paintLine uses, or a moved line leaves traces. A level line
    // from x 10 to 40 at y 5 with width 3 gives x 7 to 43 and y 2 to 8.
    const int pen = std::max(1, l.BorderWidth.get());
    return QRect(QPoint(toPixels(l.X1), toPixels(l.Y1)), QPoint(toPixels(l.X2), toPixels(l.Y2)))
        .normalized()
        .adjusted(-pen, -pen, pen, pen);
}

void paintLine(QPainter& p, const Line& l) {
    p.setPen(QPen(toQColor(l.BorderColor), std::max(1, l.BorderWidth.get())));
    p.drawLine(QPoint(toPixels(l.X1), toPixels(l.Y1)), QPoint(toPixels(l.X2), toPixels(l.Y2)));
}

}  // namespace

Canvas::Canvas(const Form& form, QWidget* parent) : QWidget(parent) {
    // It fills what it repaints: the window beneath never needs to.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const Control* c : form.controls())
        if (c->kind() == ControlKind::Shape || c->kind() == ControlKind::Line)
            painted_.push_back({c, c->changes(), c->Visible ? bounds(*c) : QRect()});
}

void Canvas::sync() {
    for (Painted& p : painted_) {
        if (p.seen == p.control->changes()) continue;
        p.seen = p.control->changes();
        const QRect place = p.control->Visible ? bounds(*p.control) : QRect();
        // The union clears the old picture and draws the new one; a hidden control adds only an
        // empty rectangle.
        update(p.place.united(place));
        p.place = place;
    }
}

void Canvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // A widget's repaint exposes only its own box: most of the drawing lies elsewhere.
    const QRect exposed = e->rect();
    // Qt does not erase an opaque widget first, so old pixels would stay without this fill.
    p.fillRect(exposed, palette().color(QPalette::Window));
    for (const Painted& painted : painted_) {
        const Control* c = painted.control;
        if (!c->Visible || !exposed.intersects(bounds(*c))) continue;
        if (c->kind() == ControlKind::Line)
            paintLine(p, *static_cast<const Line*>(c));
        else
            paintShape(p, *static_cast<const Shape*>(c));
    }
}

}  // namespace ui::qt
