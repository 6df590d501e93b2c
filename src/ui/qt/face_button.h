// A push button that draws its caption word-wrapped, as the design's buttons do, and, when it
// has a face colour, a flat face of that colour (the piano keys and their marks).
#pragma once

#include <QPushButton>
#include <optional>

namespace ui::qt {

class FaceButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
    // The colour of a graphical button, kept in the palette's Button role; nothing for the style's
    // own face.
    void setFace(std::optional<QColor> face);
    bool hasFace() const { return face_.has_value(); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::optional<QColor> face_;
};

}  // namespace ui::qt
