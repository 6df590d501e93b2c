// The client area of a window: paints the form's shapes and lines in drawing order beneath every
// widget (the fretboard drawing), and repaints only when the drawing changed.
#pragma once

#include <QWidget>
#include <vector>

#include "ui/form.h"

namespace ui::qt {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    Canvas(const Form& form, QWidget* parent);
    // Repaints where a painted control changed since the last call: where it was and where it is.
    void sync();
    // The form is going away: paint nothing more from it.
    void retire() { painted_.clear(); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Painted {
        const Control* control;
        ChangeCount seen;
        QRect place;  // where it was painted, empty while hidden
    };
    std::vector<Painted> painted_;
};

}  // namespace ui::qt
