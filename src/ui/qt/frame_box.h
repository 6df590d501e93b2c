// A frame drawn by itself: an etched border with its title cut into the top edge, transparent
// inside and to the mouse. The style's group box draws its border from a cached pixmap, which at
// start-up costs more than the rest of the window's painting.
#pragma once

#include <QStaticText>
#include <QWidget>

namespace ui::qt {

class FrameBox : public QWidget {
    Q_OBJECT
  public:
    explicit FrameBox(QWidget* parent);

    QString title() const { return title_.text(); }
    void setTitle(const QString& title);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QStaticText title_;
};

}  // namespace ui::qt
