// A scenario's reference to a window, a control or a property: [form.]name[(index)][.Property].
// Without a form the main window is meant; a reference naming only a form reads the form itself.
#pragma once

#include <string>
#include <string_view>

namespace runner {

inline constexpr std::string_view kMainWindow = "harmovel";

struct ControlRef {
    std::string form{kMainWindow};
    bool formItself = false;  // "frmretune.Visible": a property of the window
    std::string control;
    int index = -1;        // -1: a single control
    std::string property;  // empty: the control's default property
    int arg = -1;          // "List(3)": 3
    std::string text;      // as written, for failure lines

    // "custom.txtname", "note(0)", "frmretune"
    std::string target() const;
};

// True for the names of the program's windows, as its window registry lists them.
bool isWindowName(std::string_view name);

// Parses a reference, or explains in error why it is none.
bool parseRef(std::string_view text, ControlRef& ref, std::string& error);

}  // namespace runner
