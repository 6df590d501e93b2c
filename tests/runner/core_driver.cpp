/*
 * Plays a user's actions straight on the window models and reads the results from them, without
 * real widgets. start keeps a pointer to the program, which must therefore outlive its use here;
 * until then settle has nothing to work on. Each action ends by settling the program, so the next
 * action or reading sees its finished effects.
 */
#include "core_driver.h"

namespace runner {

namespace {

// The platform's own reaction to a typed character in an editable box: characters it can show
// are added, Backspace takes the last one away; a rich-text box also takes line breaks, in the
// line ends its text already uses. Tab moves the focus on, in a rich-text box too.
std::optional<std::string> typed(std::string text, int code, bool rich) {
    // No result means that the text stays as it is, so the caller sets nothing and no change is
    // raised. A CR LF pair goes as one: "ab\r\n" becomes "ab".
    if (code == 8) {
        if (text.empty()) return std::nullopt;
        const bool crlf = text.size() >= 2 && text.ends_with("\r\n");
        text.resize(text.size() - (crlf ? 2 : 1));
        return text;
    }
    // A text without any CR LF, an empty one included, gets a bare LF.
    if (rich && code == 13) return text + (text.find("\r\n") != std::string::npos ? "\r\n" : "\n");
    // Control codes and 127 to 159 add nothing. A code such as 233 is added as a single byte, not
    // as UTF-8.
    const bool shown = (code >= 32 && code < 127) || code >= 160;
    if (!shown) return std::nullopt;
    return text + static_cast<char>(code);
}

}  // namespace

std::optional<ui::Value> formProperty(const ui::Form& form, std::string_view p) {
    auto num = [](std::int64_t v) { return ui::Value{v}; };
    // Without a focused control this is an empty text, which differs from the missing value
    // returned for an unknown property.
    if (p == "ActiveControl")
        return ui::Value{form.focus() ? form.focus()->displayName() : std::string()};
    if (p == "Visible") return num(form.Visible);
    if (p == "Caption") return ui::Value{form.Caption};
    if (p == "Left") return num(form.Left);
    if (p == "Top") return num(form.Top);
    if (p == "Width") return num(form.Width);
    if (p == "Height") return num(form.Height);
    return std::nullopt;
}

void CoreDriver::settle() {
    if (program_) program_->settle();
}

void CoreDriver::start(ui::Application& program) {
    program_ = &program;
    program.start();
    settle();
}

void CoreDriver::click(ui::Control& c) {
    c.click();
    settle();
}

void CoreDriver::choose(ui::ComboBox& c, int index) {
    c.setListIndex(index);
    settle();
}

void CoreDriver::settext(ui::Control& c, const std::string& text) {
    // Sets the whole text at once: no key handler runs and Locked is not looked at, unlike in key.
    // Other kinds of control are left unchanged.
    if (auto* t = dynamic_cast<ui::TextBox*>(&c))
        t->setText(text);
    else if (auto* b = dynamic_cast<ui::ComboBox*>(&c))
        b->setText(text);
    else if (auto* r = dynamic_cast<ui::RichTextBox*>(&c))
        r->setText(text);
    settle();
}

void CoreDriver::key(ui::Form& form, ui::Control& c, int code) {
    // The handler runs before the box takes the character, and the text is read only afterwards,
    // so a change made by the handler is kept and the character is added to it.
    if (c.onKeyPress) c.onKeyPress(code);
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
        if (!t->Locked)
            if (auto text = typed(t->text(), code, false)) t->setText(*text);
    } else if (auto* b = dynamic_cast<ui::ComboBox*>(&c)) {
        if (auto text = typed(b->text(), code, false)) b->setText(*text);
    } else if (auto* r = dynamic_cast<ui::RichTextBox*>(&c)) {
        if (!r->Locked)
            if (auto text = typed(r->text(), code, true)) r->setText(*text);
    } else if (code == 32 && (c.kind() == ui::ControlKind::CommandButton ||
                              c.kind() == ui::ControlKind::CheckBox ||
                              c.kind() == ui::ControlKind::OptionButton)) {
        c.click();
    } else if (code == 13 && c.kind() == ui::ControlKind::CommandButton) {
        // Enter presses a button as Space does.
        c.click();
    }
    // A key that no control takes reaches the window.
    if (code == 27 && form.EscapeCloses) form.closeBox();
    settle();
}

void CoreDriver::drag(ui::Control& source, ui::Control& target) {
    // A target without a drop handler ignores the drag, but the program is settled all the same.
    if (target.onDragDrop) target.onDragDrop(source);
    settle();
}

void CoreDriver::close(ui::Form& form) {
    form.closeBox();
    settle();
}

void CoreDriver::exit() {
    if (program_) program_->exit();
    settle();
}

std::optional<ui::Value> CoreDriver::read(const ui::Form&, const ui::Control& c,
                                          std::string_view property, int arg) {
    return c.get(property, arg);
}

std::optional<ui::Value> CoreDriver::readForm(const ui::Form& form, std::string_view property) {
    return formProperty(form, property);
}

bool CoreDriver::screenshot(const ui::Form&, const std::string&, std::string&) {
    // There is nothing drawn to capture, so the request counts as done and the error text stays
    // untouched; a scenario that asks for pictures can still run on.
    return true;
}

}  // namespace runner
