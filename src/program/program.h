// The application object: the shared state, the platform port and the windows of the registry,
// each created on first use. The binding and the scenario runner drive it: deliver an event to a
// control, then settle().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "program/sound_session.h"
#include "shapes/page_shapes.h"
#include "ui/application.h"
#include "ui/platform.h"

namespace program {

class Program : public ui::Application {
  public:
    explicit Program(ui::Platform& platform);  // without sound and MIDI
    Program(ui::Platform& platform, ui::Sound& sound, ui::MidiInput& midi);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    forms::SharedState state;
    ui::Platform& platform;
    SoundSession sound;
    shapes::PageShapes pageShapes;

    forms::MainForm& main() { return window<forms::MainForm>(); }

    // The window of that registry name, created and wired on first use.
    ui::Form& window(std::string_view name);
    template <class F>
    F& window() {
        return static_cast<F&>(window(F::kName));
    }

    // The main window's load event.
    void start() override;
    // The program exit, as the menu's "Exit (Quit Program)".
    void exit() override;
    bool ended() const override { return ended_; }

    // Runs after every handled event: destroys the windows discarded meanwhile.
    void settle() override;

    // The windows that exist now, the main window first.
    std::vector<ui::Form*> forms() const override;
    // The window of that name if it exists now, else nullptr.
    ui::Form* form(std::string_view name) const;

  private:
    // Closes a window after the event being handled: its controls may still be in use.
    void discard(ui::Form& form);

    std::vector<std::unique_ptr<ui::Form>> windows_;  // one per registry slot
    std::vector<ui::Form*> discarded_;
    bool ended_ = false;
};

}  // namespace program
