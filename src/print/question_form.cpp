/*
 * Lays out a window with a question, a hint and one button per answer; the buttons get their
 * handlers elsewhere.
 */
#include "print/question_form.h"

#include "print/form_layout.h"

namespace print {

QuestionForm::QuestionForm() : ui::Form(std::string(kName)) {
    using namespace layout;
    Caption = "Keyboard or Stringed Instrument?";
    EscapeCloses = true;
    Width = 6000;
    Height = 2880;
    label(Label1, "Do you wish to print keyboard or Guitar / Stringed Instrument Chords?", 240, 240,
          5520, 495);
    label(Label2,
          "If you wish to change this selection later, please use the pull down menu \"Print "
          "Chords\"  and then click on your new choice",
          240, 840, 5520, 735);
    // The buttons are placed evenly: 480 is free on the left, and 3120 + 2400 = 5520 leaves 480 of
    // the 6000 width.
    button(cmdpiano, "Keyboard or Piano", 480, 1920, 2400, 600);
    button(cmdguitar, "Guitar or Stringed Instrument", 3120, 1920, 2400, 600);
    add(Label1);
    add(Label2);
    add(cmdpiano);
    add(cmdguitar);
}

}  // namespace print
