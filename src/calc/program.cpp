/*
 * Owns the windows and controls how long they live. A discarded window is only hidden and listed
 * while its event runs; settle() destroys it afterwards, and the next frmretune() call builds and
 * wires a new one.
 */
#include "calc/program.h"

#include <algorithm>

#include "calc/main_events.h"
#include "calc/program_exit.h"
#include "calc/startup.h"
#include "strings/retune.h"
#include "strings/retune_form.h"

namespace calc {

Program::Program(ui::Platform& p) : platform(p), main_(std::make_unique<MainForm>()) {
    wireMainWindow(*this);
}

// Defined here, where RetuneForm is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Program::~Program() = default;

strings::RetuneForm& Program::frmretune() {
    if (!frmretune_) {
        frmretune_ = std::make_unique<strings::RetuneForm>();
        strings::wireRetuneWindow(*this, *frmretune_);
    }
    return *frmretune_;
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
    // A window discarded twice in one event is listed once.
    if (std::find(discarded_.begin(), discarded_.end(), &form) == discarded_.end())
        discarded_.push_back(&form);
}

void Program::settle() {
    for (ui::Form* f : discarded_)
        if (f == frmretune_.get()) frmretune_.reset();
    discarded_.clear();
}

std::vector<ui::Form*> Program::forms() const {
    std::vector<ui::Form*> all{main_.get()};
    if (frmretune_) all.push_back(frmretune_.get());
    return all;
}

ui::Form* Program::form(std::string_view name) const {
    for (ui::Form* f : forms())
        if (f->name() == name) return f;
    return nullptr;
}

}  // namespace calc
