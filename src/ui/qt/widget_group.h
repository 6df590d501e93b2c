// A plain widget holding the widgets of one control array that follow each other in drawing
// order. To repaint a widget the toolkit walks every widget above it under the same parent, and
// with a few hundred widgets directly on the canvas that walk was the dearest part of a click;
// under a group it passes the group's members and then only the canvas's fewer children. The
// group sits where its run sat in drawing order, covers just its members, and takes no input
// itself: presses, tooltips and drops in its gaps go on to the canvas beneath.
//
// When every member can hand it a picture of itself (keys, chord buttons, cells), the group
// paints them: the toolkit's fixed cost for each widget it repaints was most of a chord button's
// click, which changes a score of them. Such a member still takes its clicks, keys, focus,
// tooltips and drops as any widget does; it only leaves its repaints to the group, which repaints
// just the changed parts of all its members at once. The group is then opaque where its members
// show (its mask), so the canvas beneath is not painted first.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

class QPainter;

class QPixmap;

namespace ui::qt {

// A widget that its group may paint.
class GroupPainted {
  public:
    // The picture of the whole widget as it looks now.
    virtual const QPixmap& picture() const = 0;

  protected:
    ~GroupPainted() = default;
};

class WidgetGroup : public QWidget {
    Q_OBJECT
  public:
    explicit WidgetGroup(QWidget* canvas);

    // Puts a member at a rectangle in the canvas's coordinates; the group grows or shrinks to
    // cover its members.
    void place(QWidget* member, const QRect& onCanvas);
    bool paintsMembers() const { return painting_; }

    // Repaints the part of a member that shows (the rest lies under later members); nothing
    // when the group does not paint its members.
    void repaintMember(const QWidget* member);
    // A member was shown or hidden.
    void memberShownOrHidden(const QWidget* member);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    struct Member {
        QWidget* widget;
        QRect onCanvas;
        const GroupPainted* painted;
        QRegion shown;  // in the group's coordinates
        QRect shownBounds;
        bool hidden = false;  // when shown was worked out
    };
    void stopPainting();
    // Draws the members that the region touches, each only where it shows.
    void paintMembers(QPainter& p, const QRegion& region) const;
    // Works out again what of each member shows, and the group's mask.
    void layOut();

    std::vector<Member> members_;
    // The group paints its members while every one of them can be painted so.
    bool painting_ = true;
    bool laidOut_ = false;
};

// Whether the widget's group paints it.
bool paintedByGroup(const QWidget* widget);
// Repaints the widget where its group paints it, after the event (if any) that changed it;
// nothing for any other widget, which repaints itself.
void repaintInGroup(QWidget* widget, const QEvent* e = nullptr);
// Whether an event may change how a widget looks (a press, the focus, a new font).
bool changesLook(const QEvent* e);

// The widget's rectangle in the coordinates of the canvas, also for a member of a group.
QRect canvasGeometry(const QWidget* widget);

}  // namespace ui::qt
