// Small helpers for the print windows' design layouts, in twips.
#pragma once

#include <string>

#include "ui/controls.h"

namespace print::layout {

inline void place(ui::Control& c, int left, int top, int width, int height) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
}

inline void button(ui::CommandButton& b, std::string caption, int left, int top, int width,
                   int height, std::string tip = {}) {
    b.Caption = std::move(caption);
    b.ToolTipText = std::move(tip);
    place(b, left, top, width, height);
}

inline void label(ui::Label& l, std::string caption, int left, int top, int width,
                  int height = 255) {
    l.Caption = std::move(caption);
    place(l, left, top, width, height);
}

// A read-only number box that only its arrow buttons change.
inline void numberbox(ui::TextBox& t, int left, int top, std::string tip) {
    place(t, left, top, 735, 375);
    t.Locked = true;
    t.Alignment = 2;
    t.ToolTipText = std::move(tip);
}

}  // namespace print::layout
