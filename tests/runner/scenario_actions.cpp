// The statements that act: as a user would, through the driver.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "scenario_run.h"
#include "theory/latin1.h"

namespace runner {

// The rules on the name come first, so nothing is created on disk for a refused one. Subfolders
// are allowed and made on demand: "a/b" creates "a" and then writes "b" in it.
Problem ScenarioRun::givenFile(const Statement& s) {
    if (!inStartDirectory(s.name)) return "a given file must lie in the start-up directory";
    const std::filesystem::path full = path(s.name);
    std::error_code error;
    // Climbs from the file's folder up to the start-up directory. After "given file a", the name
    // "a/b" finds the plain file "a" on its way and is refused with its name, rather than failing
    // later as a mere write error.
    for (std::filesystem::path dir = full.parent_path(); dir != directory_ && !dir.empty();
         dir = dir.parent_path())
        if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error))
            return "a given file cannot lie inside the given file " +
                   std::filesystem::relative(dir, directory_).string();
    // The opposite clash: an earlier given file "a/b" made "a" a directory, so "a" can no longer
    // be a file.
    if (std::filesystem::is_directory(full, error))
        return s.name + " is a directory of given files";
    // The error code is not looked at here: without the folder the stream does not open, and the
    // check after flush reports it.
    std::filesystem::create_directories(full.parent_path(), error);
    // Binary mode writes the bytes as they stand, with no line end translation.
    std::ofstream out(full, std::ios::binary);
    out << s.text;
    // Flushing now brings a write error to light while it can still be reported; the destructor
    // would swallow it.
    if (!out.flush()) return "could not write " + s.name;
    return std::nullopt;
}

Problem ScenarioRun::start() {
    // Set before the driver runs: if start-up throws, execute reports it, and a second start is
    // still refused.
    started_ = true;
    driver_.start(*program_);
    return std::nullopt;
}

Problem ScenarioRun::click(const ControlRef& r) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (Problem p = reachable(r, form, c)) return p;
    driver_.click(*c);
    return std::nullopt;
}

Problem ScenarioRun::choose(const ControlRef& r, const std::string& text) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (Problem p = reachable(r, form, c)) return p;
    auto* box = dynamic_cast<ui::ComboBox*>(c);
    if (!box) return c->displayName() + " is no combo box";
    // The driver chooses by position, so the text is resolved to an index first; a negative index
    // means no such entry.
    const int index = box->find(text);
    if (index < 0) return c->displayName() + " has no entry " + quoteText(text);
    driver_.choose(*box, index);
    return std::nullopt;
}

Problem ScenarioRun::settext(const ControlRef& r, const std::string& text) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (Problem p = reachable(r, form, c)) return p;
    const auto* box = dynamic_cast<const ui::TextBox*>(c);
    const auto* rich = dynamic_cast<const ui::RichTextBox*>(c);
    if (!box && !rich && !dynamic_cast<const ui::ComboBox*>(c))
        return c->displayName() + " is no control one types into";
    // A combo box leaves both pointers null and so passes this test.
    if ((box && box->Locked) || (rich && rich->Locked))
        return c->displayName() + " is locked: a user cannot type into it";
    driver_.settext(*c, text);
    return std::nullopt;
}

Problem ScenarioRun::key(const ControlRef& r, std::int64_t code) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (Problem p = reachable(r, form, c)) return p;
    // A code is one Latin-1 byte. The range is checked after reachability, so an unreachable
    // control is reported first.
    if (code < 0 || code > 255) return "a character code lies between 0 and 255";
    switch (c->kind()) {
        case ui::ControlKind::TextBox:
        case ui::ControlKind::CommandButton:
        case ui::ControlKind::ComboBox:
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::OptionButton:
        case ui::ControlKind::RichTextBox:
            break;
        default:
            return c->displayName() + " takes no keys";
    }
    driver_.key(*form, *c, static_cast<int>(code));
    return std::nullopt;
}

// Both ends must be reachable before anything moves, with the source reported first. They may lie
// on different windows.
Problem ScenarioRun::drag(const ControlRef& source, const ControlRef& target) {
    ui::Form* sourceForm = nullptr;
    ui::Form* targetForm = nullptr;
    ui::Control* from = nullptr;
    ui::Control* onto = nullptr;
    if (Problem p = reachable(source, sourceForm, from)) return p;
    if (Problem p = reachable(target, targetForm, onto)) return p;
    driver_.drag(*from, *onto);
    return std::nullopt;
}

Problem ScenarioRun::close(const std::string& name) {
    ui::Form* form = nullptr;
    if (Problem p = window(name, form)) return p;
    if (!form->Visible) return "window " + name + " is not visible: a user cannot close it";
    driver_.close(*form);
    return std::nullopt;
}

Problem ScenarioRun::exit() {
    driver_.exit();
    // From here on gate admits only the file checks.
    exited_ = true;
    return std::nullopt;
}

// The window has to exist, but unlike for close it need not be visible. The driver's own
// explanation is passed on.
Problem ScenarioRun::screenshot(const std::string& name, const std::string& file) {
    ui::Form* form = nullptr;
    if (Problem p = window(name, form)) return p;
    std::string error;
    if (!driver_.screenshot(*form, file, error)) return "no screenshot: " + error;
    return std::nullopt;
}

}  // namespace runner
