// The application object: the shared state, the platform port and every window, created on first
// use. The binding and the scenario runner drive it: deliver an event to a control, then settle().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "calc/main_form.h"
#include "calc/shared_state.h"
#include "ui/application.h"
#include "ui/platform.h"

namespace strings {
class RetuneForm;
}

namespace calc {

class Program : public ui::Application {
  public:
    explicit Program(ui::Platform& platform);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    SharedState state;
    ui::Platform& platform;

    MainForm& main() { return *main_; }
    // The secondary windows, created on first use.
    strings::RetuneForm& frmretune();

    // The main window's load event.
    void start();
    // The program exit, as the menu's "Exit (Quit Program)".
    void exit();
    bool ended() const override { return ended_; }

    // Closes a window after the event being handled: its controls may still be in use.
    void discard(ui::Form& form);
    // Runs after every handled event: destroys the windows discarded meanwhile.
    void settle() override;

    // The windows that exist now, the main window first; nullptr for a name not created.
    std::vector<ui::Form*> forms() const override;
    ui::Form* form(std::string_view name) const;

  private:
    std::unique_ptr<MainForm> main_;
    std::unique_ptr<strings::RetuneForm> frmretune_;
    std::vector<ui::Form*> discarded_;
    bool ended_ = false;
};

}  // namespace calc
