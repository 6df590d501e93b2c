// Every window of the program, one row each: its name, how it is made and wired on first use, and
// whether its close box discards it or only hides it. The rows stand in the order in which the
// exit hides and closes the windows; the main window comes last.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ui/form.h"

namespace program {

class Program;

struct WindowSlot {
    std::string_view name;
    // Builds the window and connects its controls' events to the program's procedures.
    std::unique_ptr<ui::Form> (*create)(Program& p);
    bool discardOnClose;
};

std::span<const WindowSlot> windowSlots();

// The slot's index in windowSlots(), or -1 for a name that is no window of the program.
int slotOf(std::string_view name);

}  // namespace program
