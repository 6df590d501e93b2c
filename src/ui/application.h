// What a front end (the Qt binding, the scenario runner) needs of the program: its windows, its
// start and its exit, a step to run after every handled event, and whether the program has ended.
#pragma once

#include <vector>

#include "ui/form.h"

namespace ui {

class Application {
  public:
    virtual ~Application() = default;
    // The windows that exist now, the main window first. A window no longer listed was closed.
    virtual std::vector<Form*> forms() const = 0;
    // The main window's load event.
    virtual void start() = 0;
    // The program exit, as the main menu's exit item.
    virtual void exit() = 0;
    // Runs after every handled event.
    virtual void settle() = 0;
    virtual bool ended() const = 0;
};

}  // namespace ui
