// Drives the window models directly: each action calls the control's own handler, as the
// platform would, and then lets the program settle. Reads the models' properties as they are.
#pragma once

#include "driver.h"

namespace runner {

class CoreDriver : public Driver {
  public:
    void start(ui::Application& program) override;
    void click(ui::Control& c) override;
    void choose(ui::ComboBox& c, int index) override;
    void settext(ui::Control& c, const std::string& text) override;
    void key(ui::Form& form, ui::Control& c, int code) override;
    void drag(ui::Control& source, ui::Control& target) override;
    void close(ui::Form& form) override;
    void exit() override;

    std::optional<ui::Value> read(const ui::Form& form, const ui::Control& c,
                                  std::string_view property, int arg) override;
    std::optional<ui::Value> readForm(const ui::Form& form, std::string_view property) override;
    // There is nothing to draw: accepted and ignored.
    bool screenshot(const ui::Form& form, const std::string& file, std::string& error) override;
    void finish() override { program_ = nullptr; }

  private:
    void settle();

    ui::Application* program_ = nullptr;
};

// A window's own properties, shared by both drivers.
std::optional<ui::Value> formProperty(const ui::Form& form, std::string_view property);

}  // namespace runner
