#include "ui/qt/widget_group.h"

#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace ui::qt {

namespace {

// Whether two rectangles share a pixel; an empty one shares none.
bool meets(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom() && a.left() <= a.right() && a.top() <= a.bottom() &&
           b.left() <= b.right() && b.top() <= b.bottom();
}

WidgetGroup* paintingGroup(const QWidget* widget) {
    auto* group = qobject_cast<WidgetGroup*>(widget->parentWidget());
    return group && group->paintsMembers() ? group : nullptr;
}

}  // namespace

WidgetGroup::WidgetGroup(QWidget* canvas) : QWidget(canvas) {
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);  // until it has members
}

void WidgetGroup::place(QWidget* member, const QRect& onCanvas) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [member](const Member& m) { return m.widget == member; });
    if (it == members_.end()) {
        const auto* painted = dynamic_cast<const GroupPainted*>(member);
        members_.push_back({member, onCanvas, painted, {}, {}, false});
        if (!painted) {
            stopPainting();
        } else if (painting_) {
            member->setAttribute(Qt::WA_OpaquePaintEvent, false);
            member->setUpdatesEnabled(false);
        }
    } else {
        if (painting_) update(it->onCanvas.translated(-pos()));
        it->onCanvas = onCanvas;
    }
    QRect bounds;
    for (const Member& m : members_) bounds |= m.onCanvas;
    if (bounds != geometry()) {
        // The group moves: every member keeps its place on the canvas.
        if (painting_ && parentWidget()) parentWidget()->update(geometry());
        setGeometry(bounds);
        for (const Member& m : members_) m.widget->setGeometry(m.onCanvas.translated(-pos()));
    } else {
        member->setGeometry(onCanvas.translated(-pos()));
    }
    laidOut_ = false;
    if (painting_ && isVisible()) {
        layOut();
        update(onCanvas.translated(-pos()));
    }
}

void WidgetGroup::stopPainting() {
    if (!painting_) return;
    painting_ = false;
    for (const Member& m : members_) {
        if (!m.painted) continue;
        m.widget->setAttribute(Qt::WA_OpaquePaintEvent);
        m.widget->setUpdatesEnabled(true);
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    clearMask();
    update();
}

void WidgetGroup::layOut() {
    laidOut_ = true;
    QRegion covered;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        m.hidden = m.widget->isHidden();
        if (m.hidden) {
            m.shown = QRegion();
            m.shownBounds = QRect();
            continue;
        }
        const QRect g = m.widget->geometry();
        m.shown = g;
        covered += g;
        for (std::size_t j = i + 1; j < members_.size(); ++j) {
            const QWidget* later = members_[j].widget;
            if (!later->isHidden() && later->geometry().intersects(g)) m.shown -= later->geometry();
        }
        m.shownBounds = m.shown.boundingRect();
    }
    // Opaque where members show, so that the canvas beneath is not painted there first; the
    // gaps between them are the canvas's.
    setAttribute(Qt::WA_OpaquePaintEvent, !covered.isEmpty());
    if (covered.isEmpty() || covered == QRegion(rect()))
        clearMask();
    else
        setMask(covered);
}

void WidgetGroup::repaintMember(const QWidget* member) {
    if (!painting_) return;
    if (!laidOut_) {
        update(member->geometry());
        return;
    }
    for (const Member& m : members_)
        if (m.widget == member) {
            if (m.shown.rectCount() == 1)
                update(m.shown.boundingRect());
            else if (!m.shown.isEmpty())
                update(m.shown);
            return;
        }
}

void WidgetGroup::memberShownOrHidden(const QWidget* member) {
    if (!painting_) return;
    // The members are shown with the window, each as it was.
    auto it = std::find_if(members_.begin(), members_.end(),
                           [member](const Member& m) { return m.widget == member; });
    if (laidOut_ && it != members_.end() && it->hidden == member->isHidden()) return;
    laidOut_ = false;
    if (isVisible()) layOut();
    // A hidden member leaves a gap that the canvas paints.
    if (parentWidget()) parentWidget()->update(member->geometry().translated(pos()));
}

void WidgetGroup::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (painting_ && !laidOut_) layOut();
}

void WidgetGroup::paintEvent(QPaintEvent* e) {
    if (!painting_) return;
    if (!laidOut_) layOut();
    QPainter p(this);
    paintMembers(p, e->region());
}

namespace {

// Where the painter writes straight into an image of the window (the backing store while the
// toolkit repaints), its pixels and the offset of the group in it; nothing for any other device
// (a grab, a print) or a painter that scales, which then copies through the painter.
struct DirectTarget {
    QImage* image = nullptr;
    QPoint offset;
};

DirectTarget directTarget(QPainter& p) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    auto* image = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (image->devicePixelRatio() != 1 || image->depth() != 32 ||
        t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy()))
        return {};
    return {image, QPoint(qRound(t.dx()), qRound(t.dy()))};
}

// Copies the rows of the part r (in the group) of a member's opaque picture, placed at origin,
// into the image: what the painter does for such a copy, without its clip for each rectangle,
// which cost as much as the copy itself.
void copyRows(const DirectTarget& target, const QImage& face, const QPoint& origin, QRect r) {
    const QRect inImage = (r.translated(target.offset)) & target.image->rect();
    if (inImage.isEmpty()) return;
    r = inImage.translated(-target.offset);
    // The image is the one the painter draws into; writing through its constant bits keeps it
    // from being detached away from the painter.
    auto* bits = const_cast<uchar*>(target.image->constBits());
    const qsizetype toStride = target.image->bytesPerLine(), fromStride = face.bytesPerLine();
    uchar* to = bits + inImage.top() * toStride + inImage.left() * 4;
    const uchar* from =
        face.constBits() + (r.top() - origin.y()) * fromStride + (r.left() - origin.x()) * 4;
    const auto rowBytes = static_cast<std::size_t>(r.width()) * 4;
    for (int y = 0; y < r.height(); ++y, to += toStride, from += fromStride)
        std::memcpy(to, from, rowBytes);
}

}  // namespace

void WidgetGroup::paintMembers(QPainter& p, const QRegion& region) const {
    // The region's rectangles once, and meeting them inline: a click repaints a few members of a
    // hundred, and the test of every member against every rectangle is most of this loop.
    QVarLengthArray<QRect, 64> dirty(region.begin(), region.end());
    const QRect bounds = region.boundingRect();
    const DirectTarget target = directTarget(p);
    for (const Member& m : members_) {
        if (!meets(m.shownBounds, bounds)) continue;
        const QRect g = m.widget->geometry();
        const QPixmap* face = nullptr;
        QImage faceImage;  // the picture's own pixels, where they can be copied as they are
        for (const QRect& shown : m.shown) {
            for (const QRect& d : dirty) {
                if (!meets(shown, d)) continue;
                const QRect r = shown & d;
                if (!face) {
                    face = &m.painted->picture();
                    if (target.image && face->devicePixelRatio() == 1 && !face->hasAlphaChannel()) {
                        faceImage = face->toImage();
                        if (faceImage.format() != target.image->format()) faceImage = QImage();
                    }
                }
                if (!faceImage.isNull()) {
                    copyRows(target, faceImage, g.topLeft(), r);
                    continue;
                }
                // One rectangle under a clip of its own: the toolkit then copies whole rows.
                const qreal ratio = face->devicePixelRatio();
                p.setClipRect(r);
                p.drawPixmap(
                    r.topLeft(), *face,
                    QRectF(QPointF(r.topLeft() - g.topLeft()) * ratio, QSizeF(r.size()) * ratio));
            }
        }
    }
}

bool paintedByGroup(const QWidget* widget) {
    return paintingGroup(widget) != nullptr;
}

void repaintInGroup(QWidget* widget, const QEvent* e) {
    WidgetGroup* group = paintingGroup(widget);
    if (!group) return;
    if (e && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        group->memberShownOrHidden(widget);
    else
        group->repaintMember(widget);
}

bool changesLook(const QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

QRect canvasGeometry(const QWidget* widget) {
    const QRect g = widget->geometry();
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const WidgetGroup*>(parent) ? g.translated(parent->pos()) : g;
}

}  // namespace ui::qt
