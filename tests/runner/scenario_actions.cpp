// The statements that act: as a user would, through the driver.
#include <filesystem>
#include <fstream>

#include "latin1.h"
#include "scenario_run.h"

namespace runner {

Problem ScenarioRun::givenFile(const Statement& s) {
    std::filesystem::path name(s.name);
    bool outside = name.is_absolute() || name.empty();
    for (const auto& part : name) outside = outside || part == "..";
    if (outside) return "a given file must lie in the start-up directory";
    std::optional<std::string> bytes = utf8ToLatin1(s.text);
    if (!bytes) return "the content cannot be written as Latin-1 text";
    std::filesystem::path full = path(s.name);
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << *bytes;
    if (!out.flush()) return "could not write " + s.name;
    return std::nullopt;
}

Problem ScenarioRun::start() {
    started_ = true;
    driver_.start(program_);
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
    int index = box->find(text);
    if (index < 0) {
        // The model may hold Latin-1 text where the scenario writes UTF-8.
        if (std::optional<std::string> latin1 = utf8ToLatin1(text)) index = box->find(*latin1);
    }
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
    if ((box && box->Locked) || (rich && rich->Locked))
        return c->displayName() + " is locked: a user cannot type into it";
    driver_.settext(*c, text);
    return std::nullopt;
}

Problem ScenarioRun::key(const ControlRef& r, std::int64_t code) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (Problem p = reachable(r, form, c)) return p;
    if (code < 0 || code > 255) return "a character code lies between 0 and 255";
    driver_.key(*c, static_cast<int>(code));
    return std::nullopt;
}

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
    exited_ = true;
    return std::nullopt;
}

Problem ScenarioRun::screenshot(const std::string& name, const std::string& file) {
    ui::Form* form = nullptr;
    if (Problem p = window(name, form)) return p;
    std::string error;
    if (!driver_.screenshot(*form, file, error)) return "no screenshot: " + error;
    return std::nullopt;
}

}  // namespace runner
