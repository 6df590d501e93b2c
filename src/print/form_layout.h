// The print windows' own layout step, beside the shared ones of ui/layout.h, in twips.
#pragma once

#include <string>

#include "ui/layout.h"

namespace print::layout {

using ui::button;
using ui::label;
using ui::place;

// A read-only number box that only its arrow buttons change.
inline void numberBox(ui::TextBox& t, int left, int top, std::string tip) {
    place(t, left, top, 735, 375);
    t.Locked = true;
    t.Alignment = 2;
    t.ToolTipText = std::move(tip);
}

}  // namespace print::layout
