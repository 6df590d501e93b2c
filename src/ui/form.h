// A window model: its caption, visibility, client size and a registry of its controls by name and
// index, in drawing order (first registered lies lowest). The scenario runner and the Qt binding
// reach every control through it. Windows derive from it and own their controls as members.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"

namespace ui {

class Form {
  public:
    explicit Form(std::string name) : name_(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    std::string Caption;
    int Left = 0, Top = 0;
    int Width = 0, Height = 0;  // client area, twips
    bool Visible = false;
    bool Resizable = false;

    // The close box: runs onClose, or hides the window when the form sets none.
    void closeBox();
    std::function<void()> onClose;
    // Escape in the window does what its close box does, with whatever the close box asks: set by
    // the secondary windows; the main window, which Escape must not end, leaves it unset.
    bool EscapeCloses = false;
    // The navigation keys no control took (the arrows, Page Up and Down, Home, End, by their
    // window-system numbers 33 to 40) and Enter (13), for a window that moves a choice by them.
    std::function<void(int)> onKeyDown;
    // The mouse wheel turned over the window where no control took it: notches, positive
    // towards the user (scrolling down), for a window that scrolls a list of its own.
    std::function<void(int)> onWheel;

    // Centres the window on a screen of the given size (twips), as secondary windows do on load.
    void centre(int screenWidth, int screenHeight);

    // The control with this name and index (-1 for a single control), or nullptr.
    Control* find(std::string_view name, int index = -1) const;
    // True when the name is registered (single control or array).
    bool has(std::string_view name) const;
    const std::vector<Control*>& controls() const { return ordered_; }
    const std::vector<MenuItem*>& menuBar() const { return menuBar_; }
    // Disables every menu item that has no Click handler yet: an item that does nothing must not
    // look as if it worked. Run once the window's events are wired.
    void disableUnwiredMenuItems();

    // The control that has the keyboard focus, as the program last set it.
    Control* focus() const { return focus_; }
    // Every call is a request of its own, also for the control that had the focus before: the
    // user may have moved it since.
    void setFocus(Control& c) {
        focus_ = &c;
        ++focusRequests_;
    }
    // How often the program has set the focus so far.
    int focusRequests() const { return focusRequests_; }

  protected:
    void add(Control& c);
    template <class T>
    void add(ControlArray<T>& array) {
        for (int i = 0; i < array.size(); ++i) add(array[i]);
    }
    void addMenu(MenuItem& title) { menuBar_.push_back(&title); }
    // Registers a menu title and its items, recursively.
    void registerMenu(MenuItem& item);

  private:
    std::string name_;
    std::map<std::string, std::vector<Control*>, std::less<>> byName_;
    std::vector<Control*> ordered_;
    std::vector<MenuItem*> menuBar_;
    Control* focus_ = nullptr;
    int focusRequests_ = 0;
};

}  // namespace ui
