// How the scenario runner acts on the program and reads it back. The core driver calls the
// window models directly; the Qt driver sends real input to real widgets and reads the widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace runner {

class Driver {
  public:
    virtual ~Driver() = default;

    // Runs the main window's load event and shows the window.
    virtual void start(ui::Application& program) = 0;
    // Each action runs to completion, then the program settles.
    virtual void click(ui::Control& c) = 0;
    virtual void choose(ui::ComboBox& c, int index) = 0;
    virtual void settext(ui::Control& c, const std::string& text) = 0;
    // A key press in a control of the form that takes keys, with the platform's own reaction to
    // it: a character is typed into an editable box (at the end of its text, where a user's click
    // into the box leaves the caret), Space clicks a button, a check box or an option button,
    // Enter a button, and Escape closes a window that asks for it.
    virtual void key(ui::Form& form, ui::Control& c, int code) = 0;
    virtual void drag(ui::Control& source, ui::Control& target) = 0;
    virtual void close(ui::Form& form) = 0;
    virtual void exit() = 0;

    // A property as the user sees it; nothing when the control has no such property.
    virtual std::optional<ui::Value> read(const ui::Form& form, const ui::Control& c,
                                          std::string_view property, int arg) = 0;
    // A window's own property; ActiveControl names the control that has the keyboard focus.
    virtual std::optional<ui::Value> readForm(const ui::Form& form, std::string_view property) = 0;
    // Saves a window as PNG; false with an explanation in error when it cannot.
    virtual bool screenshot(const ui::Form& form, const std::string& file, std::string& error) = 0;
    // The scenario is over: let go of the program, which is destroyed next.
    virtual void finish() {}
};

}  // namespace runner
