/*
 * Owns the windows and controls their lifetime. A window is created in its registry slot on first
 * request, and its close handler is wrapped so that closing hides it or queues it for removal.
 * settle, called after each event, then empties the queued slots, and the next request for such a
 * window builds a new one.
 */
#include "program/program.h"

#include <algorithm>

#include "program/exit.h"
#include "program/shapes_events.h"
#include "program/startup.h"
#include "program/window_registry.h"

namespace program {

Program::Program(ui::Platform& p) : Program(p, silentSound(), noMidi()) {}

Program::Program(ui::Platform& p, ui::Sound& sound, ui::MidiInput& midi)
    : platform(p), sound(sound, midi), windows_(windowSlots().size()) {
    main();  // the main window exists for the whole run
}

Program::~Program() {
    // The MIDI callback is removed before the members are destroyed, so late bytes cannot reach
    // this object.
    sound.midi.onBytes = nullptr;
}

ui::Form& Program::window(std::string_view name) {
    const int slot = slotOf(name);
    // An unknown name gives a negative slot, which becomes a huge index, and at throws
    // std::out_of_range instead of reading outside the vector.
    std::unique_ptr<ui::Form>& form = windows_.at(static_cast<std::size_t>(slot));
    if (!form) {
        const WindowSlot& row = windowSlots()[static_cast<std::size_t>(slot)];
        form = row.create(*this);
        // The window's own close handling first, then the close itself.
        ui::Form& f = *form;
        f.onClose = [this, &f, own = std::move(f.onClose), discards = row.discardOnClose] {
            if (own) own();
            if (discards)
                discard(f);
            else
                f.Visible = false;
        };
    }
    return *form;
}

void Program::start() {
    Form_Load(*this);
}

void Program::exit() {
    if (ended_) return;
    harmovelexit(*this);
    ended_ = true;
}

void Program::discard(ui::Form& form) {
    form.Visible = false;
    // A window closed twice in one event is queued once.
    if (std::find(discarded_.begin(), discarded_.end(), &form) == discarded_.end())
        discarded_.push_back(&form);
}

void Program::settle() {
    for (ui::Form* f : discarded_)
        for (std::unique_ptr<ui::Form>& w : windows_)
            if (w.get() == f) w.reset();
    discarded_.clear();
    followShapesWindow(*this);
}

std::vector<ui::Form*> Program::forms() const {
    std::vector<ui::Form*> all;
    const auto mainSlot = static_cast<std::size_t>(slotOf(forms::MainForm::kName));
    all.push_back(windows_[mainSlot].get());
    for (const std::unique_ptr<ui::Form>& w : windows_)
        if (w && w.get() != all.front()) all.push_back(w.get());
    return all;
}

ui::Form* Program::form(std::string_view name) const {
    const int slot = slotOf(name);
    return slot < 0 ? nullptr : windows_[static_cast<std::size_t>(slot)].get();
}

}  // namespace program
