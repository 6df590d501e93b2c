#include "core_driver.h"

namespace runner {

std::optional<ui::Value> formProperty(const ui::Form& form, std::string_view p) {
    auto num = [](std::int64_t v) { return ui::Value{v}; };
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

void CoreDriver::start(program::Program& program) {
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
    if (auto* t = dynamic_cast<ui::TextBox*>(&c))
        t->setText(text);
    else if (auto* b = dynamic_cast<ui::ComboBox*>(&c))
        b->setText(text);
    else if (auto* r = dynamic_cast<ui::RichTextBox*>(&c))
        r->setText(text);
    settle();
}

void CoreDriver::key(ui::Control& c, int code) {
    if (c.onKeyPress) c.onKeyPress(code);
    settle();
}

void CoreDriver::drag(ui::Control& source, ui::Control& target) {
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
    return true;
}

}  // namespace runner
