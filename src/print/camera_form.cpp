/*
 * Builds the camera window once, in the constructor: the drawing on the left, the readout labels
 * beside it and a row of buttons below. The label texts are starting values that camerainitdata
 * replaces.
 */
#include "print/camera_form.h"

#include "print/form_layout.h"

namespace print {

namespace {

void body(ui::Shape& s, ui::Shape::Form form, ui::Color fill, int left, int top, int width,
          int height) {
    layout::place(s, left, top, width, height);
    s.ShapeForm = form;
    s.Filled = true;
    s.FillColor = fill;
}

}  // namespace

CameraForm::CameraForm() : ui::Form(std::string(kName)) {
    using namespace layout;
    using F = ui::Shape::Form;
    Caption = "   Chord Camera - kestrin";
    Width = 6600;
    Height = 3600;
    // The camera: a body with a viewfinder and a shutter button on top, the lens in front.
    body(Shape1, F::Rectangle, 0x404040, 480, 360, 720, 300);
    body(Shape2, F::RoundedRectangle, 0x0000C0, 1800, 420, 420, 240);
    body(cambase, F::RoundedRectangle, 0x202020, 240, 660, 2400, 1560);
    // The two lens circles share a centre: 870 + 1140 / 2 and 1140 + 600 / 2 both give 1440, which
    // is also the middle of cambase.
    body(lensouter, F::Circle, 0xA0A0A0, 870, 840, 1140, 1140);
    body(lensinner, F::Circle, 0x603010, 1140, 1110, 600, 600);
    for (ui::Shape* s : {&Shape1, &Shape2, &cambase, &lensouter, &lensinner}) add(*s);

    label(lbltype, "STRINGED INSTRUMENTS", 2880, 240, 3480);
    label(lbltaken, "Chord snapshots taken:", 2880, 720, 3480);
    // The taller label ends at 1200 + 495 = 1695, clear of lblleft at 1860.
    label(lbllast, "Last Snapshot:", 2880, 1200, 3480, 495);
    label(lblleft, "Snapshots Left:", 2880, 1860, 3480);
    lbltype.Font.FontBold = true;
    for (ui::Label* l : {&lbltype, &lbltaken, &lbllast, &lblleft}) add(*l);

    button(cmdret, "Okay!  More to do", 240, 2640, 1920, 600);
    button(cmdview, "Done!  Lets View", 2400, 2640, 1920, 600);
    button(cmdclear, "Clear / Reset", 4560, 2640, 1800, 600);
    for (ui::CommandButton* b : {&cmdret, &cmdview, &cmdclear}) add(*b);
}

}  // namespace print
