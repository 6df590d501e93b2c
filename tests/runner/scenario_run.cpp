/*
 * Carries out scenario statements one at a time against a program that it creates on its own
 * recording platform. Each statement passes a check of order, has its texts converted to Latin-1
 * and is then dispatched to the method for its operation, which acts through the driver or
 * compares what the program and platform hold. Failures travel back as a Problem, and exceptions
 * are turned into one, so the caller sees a single kind of result. Two flags, started and exited,
 * decide which statements are still allowed.
 */
#include "scenario_run.h"

#include <exception>
#include <filesystem>

#include "core_driver.h"
#include "program_factory.h"
#include "theory/latin1.h"

namespace runner {

namespace {

// Operations that need a started program. Expectations are left out, so values can be read before
// start, and so are answer and choosefile, whose replies can be queued ahead of it.
bool isAction(Op op) {
    switch (op) {
        case Op::Click:
        case Op::Choose:
        case Op::SetText:
        case Op::Key:
        case Op::Drag:
        case Op::Close:
        case Op::Exit:
        case Op::Screenshot:
            return true;
        default:
            return false;
    }
}

// The menu titles above an item, outermost first; false when the item lies in no menu here.
bool menuPath(const ui::MenuItem& top, const ui::Control& item,
              std::vector<const ui::MenuItem*>& path) {
    if (&top == &item) return true;
    // Pushed before the descent and popped when the branch fails, so a failed search leaves the
    // path as it found it. The item itself is never pushed: a top-level title yields an empty
    // path.
    path.push_back(&top);
    for (const ui::MenuItem* child : top.items)
        if (menuPath(*child, item, path)) return true;
    path.pop_back();
    return false;
}

// Scenario files are UTF-8; the program holds Latin-1. Every text of a statement is converted
// once, here, so that each statement compares and types the program's own bytes; file names are
// the system's bytes and stay UTF-8.
bool toLatin1(std::string& text) {
    std::optional<std::string> bytes = theory::utf8ToLatin1(text);
    if (bytes) text = std::move(*bytes);
    return bytes.has_value();
}

// A file name stays as the system spells it, in UTF-8: only its characters must be Latin-1's.
bool toLatin1(Statement& s) {
    bool ok = toLatin1(s.text) && theory::utf8ToLatin1(s.name).has_value();
    if (s.title) ok = ok && toLatin1(*s.title);
    // A number is compared by value, so its spelling needs no conversion.
    if (s.value.kind != Token::Kind::Number) ok = ok && toLatin1(s.value.text);
    return ok;
}

}  // namespace

// The program keeps to the platform passed here, so platform_ must stay declared before program_:
// it is then built first and destroyed last.
ScenarioRun::ScenarioRun(Driver& driver, const std::string& directory)
    : driver_(driver),
      directory_(directory),
      platform_(directory),
      program_(makeProgram(platform_)) {}

// Runs before the members are destroyed, so the driver lets go of the program while it still
// exists.
ScenarioRun::~ScenarioRun() {
    driver_.finish();
}

Problem ScenarioRun::execute(const Statement& written) {
    if (Problem p = gate(written)) return p;
    // Conversion works on a copy; the caller's statement keeps its UTF-8 text.
    Statement s = written;
    if (!toLatin1(s)) return "a text holds a character that Latin-1 cannot hold";
    Problem p;
    try {
        p = dispatch(s);
    } catch (const std::exception& e) {
        p = std::string("the program failed: ") + e.what();
    }
    // A problem from the statement itself takes precedence over one the platform recorded.
    if (!p && !platform_.failure.empty()) p = platform_.failure;
    // Checked after every dispatched statement, failed ones included, since any action may end the
    // program, not just exit.
    if (started_ && program_->ended()) exited_ = true;
    return p;
}

Problem ScenarioRun::gate(const Statement& s) const {
    if (exited_ && s.op != Op::ExpectFile && s.op != Op::ExpectNoFile)
        return "the program has ended: only expect file and expect nofile may follow";
    if (s.op == Op::GivenFile && started_) return "given file must come before start";
    if (s.op == Op::GivenNoPrinter && started_) return "given noprinter must come before start";
    if (s.op == Op::Start && started_) return "the program has already started";
    if (isAction(s.op) && !started_) return "the program has not been started";
    return std::nullopt;
}

Problem ScenarioRun::dispatch(const Statement& s) {
    switch (s.op) {
        case Op::GivenFile:
            return givenFile(s);
        case Op::GivenNoPrinter:
            platform_.printerAvailable = false;
            return std::nullopt;
        case Op::Start:
            return start();
        case Op::Click:
            return click(s.ref);
        case Op::Choose:
            return choose(s.ref, s.text);
        case Op::SetText:
            return settext(s.ref, s.text);
        case Op::Key:
            return key(s.ref, s.number);
        case Op::Drag:
            return drag(s.ref, s.target);
        case Op::Close:
            return close(s.form);
        case Op::Answer:
            // Answers queue up in the order given, so they must precede the action that asks for
            // them.
            platform_.answers.push_back(s.yes);
            return std::nullopt;
        case Op::ChooseFile:
            // An empty optional stands for a cancelled file dialog.
            platform_.files.push_back(s.cancel ? std::nullopt : std::optional(s.name));
            return std::nullopt;
        case Op::Exit:
            return exit();
        case Op::Screenshot:
            return screenshot(s.form, s.name);
        case Op::ExpectValue:
            return expectValue(s.ref, s.value);
        case Op::ExpectMessage:
            return expectMessage(s);
        case Op::ExpectNoMessage:
            return expectNoMessage();
        case Op::ExpectFile:
            return expectFile(s.name, s.text);
        case Op::ExpectNoFile:
            return expectNoFile(s.name);
        case Op::ExpectPrinted:
            return expectPrinted(s.text);
        case Op::ExpectNothingPrinted:
            return expectNothingPrinted();
        case Op::ExpectBeeps:
            return expectBeeps(s.number);
    }
    // Every Op returns above. Without a default label, the compiler can warn when a new Op has no
    // case.
    return "unhandled statement";
}

ui::Form* ScenarioRun::form(const std::string& name) const {
    for (ui::Form* f : program_->forms())
        if (f->name() == name) return f;
    return nullptr;
}

Problem ScenarioRun::window(const std::string& name, ui::Form*& form) const {
    // The parameter hides the method of the same name, hence this->.
    form = this->form(name);
    if (!form) return "window " + name + " has not been created";
    return std::nullopt;
}

Problem ScenarioRun::control(const ControlRef& r, ui::Form*& form, ui::Control*& c) const {
    if (r.formItself) return r.text + " is a window, not a control";
    if (Problem p = window(r.form, form)) return p;
    c = form->find(r.control, r.index);
    if (c) return std::nullopt;
    // The lookup has failed; the tests from here only find the most precise reason, and their
    // order matters. A name without an index that exists only as an array gets the hint "(0)"; a
    // name with an index that is also found without one is no array; what remains is an index the
    // array lacks.
    if (!form->has(r.control)) return r.form + " has no control " + r.control;
    if (r.index < 0) return r.control + " is an array: give an index, as " + r.control + "(0)";
    if (form->find(r.control, -1)) return r.control + " is no array";
    return r.control + " has no element " + std::to_string(r.index);
}

Problem ScenarioRun::reachable(const ControlRef& r, ui::Form*& form, ui::Control*& c) const {
    if (!r.property.empty()) return "a control is acted on, not its property " + r.property;
    if (Problem p = control(r, form, c)) return p;
    const std::string name = c->displayName();
    if (!form->Visible) return "cannot reach " + name + ": window " + r.form + " is not visible";
    std::vector<const ui::MenuItem*> titles;
    // For a control outside the menus every search fails and titles stays empty, so the loop below
    // checks nothing.
    for (const ui::MenuItem* top : form->menuBar())
        if (menuPath(*top, *c, titles)) break;
    // Titles run from the outermost inwards, so the message names the first one that would stop a
    // user. One both hidden and disabled is reported as not visible.
    for (const ui::MenuItem* t : titles)
        if (!t->Visible || !t->Enabled)
            return "cannot reach " + name + ": its menu " + t->displayName() + " is " +
                   (t->Visible ? "disabled" : "not visible");
    if (!c->Visible) return "cannot reach " + name + ": it is not visible";
    if (!c->Enabled) return "cannot reach " + name + ": it is disabled";
    return std::nullopt;
}

Problem ScenarioRun::read(const ControlRef& r, ui::Value& value) const {
    // Before start the driver is bound to nothing; the models are what there is to read.
    const bool viaDriver = started_;
    std::optional<ui::Value> v;
    if (r.formItself) {
        const std::string property = r.property.empty() ? "Caption" : r.property;
        ui::Form* form = this->form(r.form);
        // Only Visible has an answer for a window that does not exist; any other property goes on
        // to the "has not been created" problem.
        if (!form && property == "Visible") {
            value = std::int64_t{0};  // a window not created is not shown
            return std::nullopt;
        }
        if (Problem p = window(r.form, form)) return p;
        v = viaDriver ? driver_.readForm(*form, property) : formProperty(*form, property);
        if (!v) return "window " + r.form + " has no property " + property;
    } else {
        ui::Form* form = nullptr;
        ui::Control* c = nullptr;
        if (Problem p = control(r, form, c)) return p;
        const std::string property =
            r.property.empty() ? std::string(c->defaultProperty()) : r.property;
        // A negative arg means that no index was written. List must have one and no other property
        // may, so "List" and "Text(0)" are both refused before anything is read.
        if (property == "List" && r.arg < 0) return "List needs an index, as List(0)";
        if (property != "List" && r.arg >= 0) return property + " takes no index";
        v = viaDriver ? driver_.read(*form, *c, property, r.arg) : c->get(property, r.arg);
        if (!v) return c->displayName() + " has no property " + property;
    }
    value = *v;
    return std::nullopt;
}

// Goes by the parts of the name: "sub/a.txt" and "a..b" pass, while "../a.txt" is refused, and so
// is "sub/../a.txt", although it would end up inside.
bool ScenarioRun::inStartDirectory(const std::string& name) {
    const std::filesystem::path relative(name);
    if (relative.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

// Joins without checking; inStartDirectory is the separate test of the name.
std::string ScenarioRun::path(const std::string& name) const {
    return directory_ + "/" + name;
}

}  // namespace runner
