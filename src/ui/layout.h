// Placing controls at their design places, in twips: the few steps every window's layout repeats.
#pragma once

#include <string>

#include "ui/controls.h"

namespace ui {

inline void place(Control& c, int left, int top, int width, int height) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
}

inline void button(CommandButton& b, std::string caption, int left, int top, int width, int height,
                   std::string tip = {}) {
    b.Caption = std::move(caption);
    b.ToolTipText = std::move(tip);
    place(b, left, top, width, height);
}

// Labels are one line of the window's small font high unless given otherwise.
inline void label(Label& l, std::string caption, int left, int top, int width, int height = 255) {
    l.Caption = std::move(caption);
    place(l, left, top, width, height);
}

}  // namespace ui
