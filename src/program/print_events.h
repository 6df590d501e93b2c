// The event tables of the print windows (the composer, the print dialog, the camera and its
// question), and the print context the main window's camera and print menu items use.
#pragma once

#include <cstdint>
#include <functional>

#include "print/camera_form.h"
#include "print/composer_form.h"
#include "print/print_context.h"
#include "print/print_dialog_form.h"
#include "print/question_form.h"

namespace program {

class Program;

// The print procedures' view of the program: its windows made on first use.
print::PrintContext printContext(Program& p);
// An event that runs a print procedure on a context made anew: a print window may have been
// discarded and made again since the event was wired.
std::function<void()> printCommand(Program& p, void (*procedure)(print::PrintContext&));
// An event that chooses the snapshot kind, from either "Print Chords" menu or the question.
std::function<void()> printKindCommand(Program& p,
                                       void (*procedure)(print::PrintContext&, std::uint8_t),
                                       std::uint8_t kind);

void wireComposer(Program& p, print::ComposerForm& c);
void wirePrintDialog(Program& p, print::PrintDialogForm& d);
void wireCamera(Program& p, print::CameraForm& f);
void wireQuestion(Program& p, print::QuestionForm& q);

}  // namespace program
