// What the print procedures work on: the main window, the shared state, the platform, and the
// print windows, each made by the program on first use (so a procedure that does not need a
// window does not bring it into being).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/main_form.h"
#include "forms/shared_state.h"
#include "ui/platform.h"

namespace print {

class CameraForm;
class ComposerForm;
class PrintDialogForm;
class QuestionForm;

struct PrintContext {
    forms::MainForm& main;
    forms::SharedState& state;
    ui::Platform& platform;
    std::function<ComposerForm&()> composer;
    std::function<PrintDialogForm&()> dialog;
    std::function<CameraForm&()> camera;
    std::function<QuestionForm&()> question;
};

// A number as the program reads it from a text: its leading decimal number after any blanks,
// 0 when there is none.
int boxNumber(std::string_view text);

// Centres a window on the screen and shows it.
void showCentred(ui::Form& f, ui::Platform& platform);

}  // namespace print
