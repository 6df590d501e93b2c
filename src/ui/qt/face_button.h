// A push button that draws its caption word-wrapped, as the design's buttons do, and, when it
// has a face colour, a flat face of that colour (the piano keys and their marks). It paints its
// whole box itself, so a press or a new colour repaints the button alone, not what lies beneath.
#pragma once

#include <QPushButton>
#include <optional>

#include "ui/qt/widget_group.h"

class QPainter;

namespace ui::qt {

class FaceButton : public QPushButton, public GroupPainted {
    Q_OBJECT
  public:
    explicit FaceButton(QWidget* parent);
    // The colour of a graphical button; nothing for the style's own face. Kept here, not in the
    // palette: a palette change would make the toolkit work out again which widgets cover which.
    void setFace(std::optional<QColor> face);
    std::optional<QColor> face() const { return face_; }
    void setText(const QString& text);
    const QPixmap& picture() const override;

  protected:
    bool event(QEvent* e) override;
    // Paints the picture of what the button shows, drawn once for all buttons that show the same.
    void paintEvent(QPaintEvent* e) override;
    // Enter presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void draw(QPainter& p) const;

    std::optional<QColor> face_;
    mutable int fontNumber_ = -1;  // of its font, until it gets another
};

}  // namespace ui::qt
