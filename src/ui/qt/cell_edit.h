// A line edit that reports mouse presses (read-only readouts are clicked, not typed into) and,
// when it takes drops, is dragged by a press and accepts another such box of its window.
#pragma once

#include <QLineEdit>
#include <functional>

namespace ui {
class Control;
}

namespace ui::qt {

class CellEdit : public QLineEdit {
    Q_OBJECT
  public:
    CellEdit(Control& control, QWidget* parent) : QLineEdit(parent), control_(control) {}

    Control& control() const { return control_; }
    std::function<void()> onPress;
    // Set for a box that is dragged and dropped onto: runs with the box dropped onto it.
    std::function<void(Control& source)> onDrop;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    CellEdit* dragged(const QDropEvent* e) const;

    Control& control_;
};

}  // namespace ui::qt
