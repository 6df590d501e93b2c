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
    // Repaints when a painted control changed since the last call.
    void sync();
    // The form is going away: paint nothing more from it.
    void retire() { painted_.clear(); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::vector<int> signature() const;

    std::vector<const Control*> painted_;
    std::vector<int> last_;
};

}  // namespace ui::qt
