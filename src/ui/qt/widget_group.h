// A plain widget holding the widgets of one control array that follow each other in drawing
// order. To repaint a widget the toolkit walks every widget above it under the same parent, and
// with a few hundred widgets directly on the canvas that walk was the dearest part of a click;
// under a group it passes the group's members and then only the canvas's fewer children. The
// group sits where its run sat in drawing order, covers just its members and paints nothing, and
// takes no input itself: presses, tooltips and drops in its gaps go on to the canvas beneath.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

namespace ui::qt {

class WidgetGroup : public QWidget {
    Q_OBJECT
  public:
    explicit WidgetGroup(QWidget* canvas);

    // Puts a member at a rectangle in the canvas's coordinates; the group grows or shrinks to
    // cover its members.
    void place(QWidget* member, const QRect& onCanvas);

  private:
    struct Member {
        QWidget* widget;
        QRect onCanvas;
    };
    std::vector<Member> members_;
};

// The widget's rectangle in the coordinates of the canvas, also for a member of a group.
QRect canvasGeometry(const QWidget* widget);

}  // namespace ui::qt
