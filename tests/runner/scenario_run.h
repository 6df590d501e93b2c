// One run of one scenario: the program on a recording platform in a start-up directory, the
// driver that acts on it, and what the scenario has checked so far. Each statement either does
// what it says or returns the problem that fails the scenario.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "driver.h"
#include "program/program.h"
#include "scenario.h"
#include "ui/application.h"
#include "ui/recording_platform.h"

namespace runner {

// Why a statement failed; nothing when it did what it said.
using Problem = std::optional<std::string>;

class ScenarioRun {
  public:
    ScenarioRun(Driver& driver, const std::string& directory);
    ~ScenarioRun();
    ScenarioRun(const ScenarioRun&) = delete;
    ScenarioRun& operator=(const ScenarioRun&) = delete;

    Problem execute(const Statement& s);

  private:
    Problem gate(const Statement& s) const;
    Problem dispatch(const Statement& s);

    // Actions.
    Problem givenFile(const Statement& s);
    Problem start();
    Problem click(const ControlRef& r);
    Problem choose(const ControlRef& r, const std::string& text);
    Problem settext(const ControlRef& r, const std::string& text);
    Problem key(const ControlRef& r, std::int64_t code);
    Problem drag(const ControlRef& source, const ControlRef& target);
    Problem close(const std::string& form);
    Problem exit();
    Problem screenshot(const std::string& form, const std::string& file);

    // Expectations.
    Problem expectValue(const ControlRef& r, const Token& value);
    Problem expectMessage(const Statement& s);
    Problem expectNoMessage() const;
    Problem expectFile(const std::string& name, const std::string& content) const;
    Problem expectNoFile(const std::string& name) const;
    Problem expectPrinted(const std::string& text) const;
    Problem expectNothingPrinted() const;
    Problem expectBeeps(std::int64_t count) const;

    // Finding what a reference names.
    // The window of that name among those that exist now, or nullptr.
    ui::Form* form(const std::string& name) const;
    Problem window(const std::string& name, ui::Form*& form) const;
    Problem control(const ControlRef& r, ui::Form*& form, ui::Control*& c) const;
    // A control a user could act on: the window and the control shown and enabled.
    Problem reachable(const ControlRef& r, ui::Form*& form, ui::Control*& c) const;
    Problem read(const ControlRef& r, ui::Value& value) const;
    // A file name that stays inside the start-up directory.
    static bool inStartDirectory(const std::string& name);
    std::string path(const std::string& name) const;

    Driver& driver_;
    std::string directory_;
    ui::RecordingPlatform platform_;
    std::unique_ptr<ui::Application> program_;
    bool started_ = false;
    bool exited_ = false;
    std::size_t checkedMessages_ = 0;
};

}  // namespace runner
