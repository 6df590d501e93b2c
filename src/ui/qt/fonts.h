// The fonts of the windows: the design's families mapped onto what this machine has.
#pragma once

#include <QFont>
#include <optional>
#include <string>
#include <tuple>

#include "ui/controls.h"

namespace ui::qt {

// Makes the application's own font, which menus and dialogs use, unhinted like every font
// fontFor gives; once, before the first window is built.
void useUnhintedFonts();
// A fixed-pitch font of the size: Courier New when installed, else DejaVu Sans Mono.
QFont fixedFont(int pointSize);
// The font a control's design font stands for here.
QFont fontFor(const FontProps& props);
// The largest size, down to a readable minimum, at which the text fits the box (word-wrapped
// when wrap is set).
QFont fitted(QFont font, const QString& text, QSize box, bool wrap);

bool sameFont(const FontProps& a, const FontProps& b);

// Gives a widget the font of its model whenever the model's font has changed since last time. A
// window gives all its widgets the design's default font, so a widget of that font is left alone.
class FontFollower {
  public:
    void apply(QWidget* widget, const FontProps& props);

  private:
    std::optional<FontProps> last_;
};

}  // namespace ui::qt
