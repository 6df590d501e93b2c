/*
 * Paints many small widgets in one paint event of their common parent, as long as each of them is
 * GroupPainted. place() records members by their canvas rectangles and fits the group around them,
 * layOut() finds the part of each that later members leave visible, and paintMembers() copies
 * those parts from the members' pictures. laidOut_ says whether the visible parts are current;
 * placing, showing or hiding a member clears it, and layOut() must run before painting. Members
 * have their own updates switched off, so they report a changed look through repaintInGroup().
 */
#include "ui/qt/widget_group.h"

#include "ui/qt/painted_faces.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QVarLengthArray>
#include <algorithm>

namespace ui::qt {

namespace {

// Whether two rectangles share a pixel; an empty one shares none.
bool meets(const QRect& a, const QRect& b) {
    // The emptiness tests matter: a rectangle of no width at x 5 has right() 4 and would pass the
    // overlap tests against 0 to 9.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom() && a.left() <= a.right() && a.top() <= a.bottom() &&
           b.left() <= b.right() && b.top() <= b.bottom();
}

// Null for a widget with no parent, with another kind of parent, or in a group that has stopped
// painting.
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
        // One member that has no picture to give makes all of them paint themselves.
        if (!painted) {
            stopPainting();
        } else if (painting_) {
            // Qt leaves what opaque children cover out of the parent's painting, and here the
            // parent has to paint those pixels.
            member->setAttribute(Qt::WA_OpaquePaintEvent, false);
            member->setUpdatesEnabled(false);
        }
    } else {
        // The place being left must be repainted too; pos() is still the origin it was laid out
        // with.
        if (painting_) update(it->onCanvas.translated(-pos()));
        it->onCanvas = onCanvas;
    }
    QRect bounds;
    for (const Member& m : members_) bounds |= m.onCanvas;
    if (bounds != geometry()) {
        // The group moves: every member keeps its place on the canvas.
        if (painting_ && parentWidget()) parentWidget()->update(geometry());
        // Must come before the members are placed, as pos() is then the new origin: with the group
        // at 10, 10, a member at 40, 10 on the canvas goes to 30, 0.
        setGeometry(bounds);
        for (const Member& m : members_) m.widget->setGeometry(m.onCanvas.translated(-pos()));
    } else {
        member->setGeometry(onCanvas.translated(-pos()));
    }
    // One move can cover or uncover other members, so the visible parts of all are out of date. A
    // group not yet visible leaves the work to showEvent().
    laidOut_ = false;
    if (painting_ && isVisible()) {
        layOut();
        update(onCanvas.translated(-pos()));
    }
}

// Gives the members back the attributes and updates that place() took from them. Calling it again
// does nothing.
void WidgetGroup::stopPainting() {
    if (!painting_) return;
    painting_ = false;
    for (const Member& m : members_) {
        if (!m.painted) continue;
        m.widget->setAttribute(Qt::WA_OpaquePaintEvent);
        m.widget->setUpdatesEnabled(true);
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The mask fits the places of the last layOut(), which place() no longer calls, so it would
    // clip members moved later.
    clearMask();
    update();
}

void WidgetGroup::layOut() {
    laidOut_ = true;
    QRegion covered;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        // isHidden() is true for a member hidden itself, not for one that is merely waiting for
        // its window to be shown.
        m.hidden = m.widget->isHidden();
        if (m.hidden) {
            m.shown = QRegion();
            m.shownBounds = QRect();
            continue;
        }
        const QRect g = m.widget->geometry();
        m.shown = g;
        covered += g;
        // Later members lie on top: one spanning x 0 to 9 keeps 0 to 5 if a later one of the same
        // height starts at 6. Hidden ones cover nothing.
        for (std::size_t j = i + 1; j < members_.size(); ++j) {
            const QWidget* later = members_[j].widget;
            if (!later->isHidden() && later->geometry().intersects(g)) m.shown -= later->geometry();
        }
        m.shownBounds = m.shown.boundingRect();
    }
    // Opaque where members show, so that the canvas beneath is not painted there first; the
    // gaps between them are the canvas's.
    setAttribute(Qt::WA_OpaquePaintEvent, !covered.isEmpty());
    // The mask is needed just where there are gaps between members.
    if (covered.isEmpty() || covered == QRegion(rect()))
        clearMask();
    else
        setMask(covered);
}

void WidgetGroup::repaintMember(const QWidget* member) {
    if (!painting_) return;
    // With no current visible parts, the member's whole place is marked; paintEvent() lays out
    // before it paints.
    if (!laidOut_) {
        update(member->geometry());
        return;
    }
    for (const Member& m : members_)
        if (m.widget == member) {
            // A member wholly covered by later ones has an empty region and asks for no repaint.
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
    // hidden is the state at the last layOut(); if it still holds, neither the visible parts nor
    // the mask can have changed through this event.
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

// Expects current visible parts, as it is const and cannot lay out itself.
void WidgetGroup::paintMembers(QPainter& p, const QRegion& region) const {
    // The region's rectangles once, and meeting them inline: a click repaints a few members of a
    // hundred, and the test of every member against every rectangle is most of this loop.
    QVarLengthArray<QRect, 64> dirty(region.begin(), region.end());
    const QRect bounds = region.boundingRect();
    FaceCopier copier(p);
    for (const Member& m : members_) {
        // Hidden and wholly covered members have empty bounds and drop out here.
        if (!meets(m.shownBounds, bounds)) continue;
        const QRect g = m.widget->geometry();
        const QPixmap* face = nullptr;
        for (const QRect& shown : m.shown) {
            for (const QRect& d : dirty) {
                if (!meets(shown, d)) continue;
                // Fetched at the first rectangle that meets the region, so a member that needs no
                // pixels is not asked for its picture, and one that needs several is asked once.
                if (!face) {
                    face = &m.painted->picture();
                    copier.setFace(*face);
                }
                // The face's origin stays at the member's corner, even when just a part of it is
                // copied.
                copier.copy(g.topLeft(), shown & d);
            }
        }
    }
}

bool paintedByGroup(const QWidget* widget) {
    return paintingGroup(widget) != nullptr;
}

// Does nothing outside a painting group. Show and Hide change which members cover which and so
// need a new layout; other events, or none, need the member's own pixels.
void repaintInGroup(QWidget* widget, const QEvent* e) {
    WidgetGroup* group = paintingGroup(widget);
    if (!group) return;
    if (e && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        group->memberShownOrHidden(widget);
    else
        group->repaintMember(widget);
}

// Enter and Leave are not listed, so the pointer merely entering a member repaints nothing.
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

// Undoes the shift made by place(): a member at 30, 0 in a group at 10, 10 is at 40, 10 on the
// canvas.
QRect canvasGeometry(const QWidget* widget) {
    const QRect g = widget->geometry();
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const WidgetGroup*>(parent) ? g.translated(parent->pos()) : g;
}

}  // namespace ui::qt
