// A label that reports mouse presses: the program's labels and pictures take clicks.
#pragma once

#include <QLabel>
#include <functional>

namespace ui::qt {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    std::function<void()> onPress;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace ui::qt
