// A read-only text box drawn by itself: a sunken box in its background colour with one line of
// text, reporting mouse presses. Far lighter than a line edit, for the many readouts and cells
// that the program fills and the user only clicks.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/qt/widget_group.h"

class QPainter;

namespace ui::qt {

class ReadoutBox : public QWidget, public GroupPainted {
    Q_OBJECT
  public:
    explicit ReadoutBox(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    // Its own colour, not the palette's: a palette change would make the toolkit work out again
    // which of the window's many widgets cover which.
    QColor background() const { return background_; }
    void setBackground(const QColor& colour);
    void setAlignment(Qt::Alignment alignment);
    std::function<void()> onPress;
    const QPixmap& picture() const override;

  protected:
    // Paints the picture of what the box shows, drawn once for all boxes that show the same.
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    void draw(QPainter& p) const;

    QString text_;
    QColor background_ = Qt::white;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    mutable int fontNumber_ = -1;  // of its font, until it gets another
};

}  // namespace ui::qt
