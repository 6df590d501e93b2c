/*
 * Builds the window in its constructor: the header and settings on top, a grid of chord box slots,
 * then a row of buttons. The controls of every slot are made once here and start hidden; painting
 * later moves, fills and shows as many as a shape needs. The grid constants fix the window's size
 * and the place of each slot.
 */
#include "shapes/shapes_form.h"

#include <string>

#include "ui/layout.h"

namespace shapes {

ShapesForm::ShapesForm() : ui::Form(std::string(kName)) {
    Caption = "Chord Shapes";
    EscapeCloses = true;
    Width = kBoxesLeft * 2 + kColumns * kBoxWidth;
    Height = kBoxesTop + kRows * kBoxHeight + 600;

    ui::label(lblheader, "", 120, 90, 6600, 285);
    lblheader.Font.FontBold = true;
    ui::label(lblcount, "", 6840, 90, 2280, 285);
    lblcount.Alignment = 1;
    ui::label(lblspan, "Span", 120, 525, 420);
    place(cbospan, 570, 480, 600, 315);
    // The choices cover just the range settingsOf accepts, 3 to 6 here and 1 to kLastFret below; a
    // number added outside it would be read as the default.
    for (int n = 3; n <= 6; ++n) cbospan.addItem(std::to_string(n));
    ui::label(lblmaxfret, "Highest fret", 1350, 525, 960);
    place(cbomaxfret, 2340, 480, 660, 315);
    for (int n = 1; n <= kLastFret; ++n) cbomaxfret.addItem(std::to_string(n));
    chkopen.Caption = "Open strings";
    place(chkopen, 3240, 495, 1500, 285);
    chkinversions.Caption = "Inversions";
    place(chkinversions, 4800, 495, 1380, 285);
    ui::button(cmdup, "Up", 7440, 465, 840, 345, "Show the row of shapes above");
    ui::button(cmddown, "Down", 8340, 465, 840, 345, "Show the row of shapes below");

    // The buttons start 120 below the grid and are 360 high, which leaves 120 of the 600 added to
    // Height as the margin under them.
    const int bottom = kBoxesTop + kRows * kBoxHeight + 120;
    ui::button(cmdplay, "&Play", 120, bottom, 1200, 360, "Strum the chosen shape");
    ui::button(cmdadd, "&Add to page", 1440, bottom, 1680, 360,
               "The chosen shape as a text box on the print page");
    ui::button(cmdchart, "Save &Chart...", 3240, bottom, 1800, 360,
               "The shapes as chord boxes in a PDF or SVG file");
    ui::button(cmdchordpro, "Export Chord&Pro...", 5160, bottom, 2160, 360,
               "The shapes as ChordPro define lines");

    shpselect.ShapeForm = ui::Shape::Form::RoundedRectangle;
    shpselect.Filled = true;
    shpselect.FillColor = 0xF5E6D8;  // a light blue behind the chosen box
    shpselect.BorderColor = 0xC07830;
    shpselect.Visible = false;
    add(shpselect);
    for (int i = 0; i < boxline.size(); ++i) boxline[i].Visible = false;
    for (int i = 0; i < boxbarre.size(); ++i) {
        boxbarre[i].ShapeForm = ui::Shape::Form::RoundedRectangle;
        boxbarre[i].Filled = true;
        boxbarre[i].Visible = false;
    }
    for (int i = 0; i < boxdot.size(); ++i) {
        boxdot[i].ShapeForm = ui::Shape::Form::Circle;
        boxdot[i].Filled = true;
        boxdot[i].Visible = false;
    }
    for (int i = 0; i < boxtext.size(); ++i) {
        boxtext[i].Alignment = 2;
        boxtext[i].Visible = false;
    }
    // Slot 8 falls in column 2 of row 1, counted from 0. paintSlot works out a box's corner by the
    // same formula, so the two must change together.
    for (int k = 0; k < kSlots; ++k) {
        place(lblbox[k], kBoxesLeft + (k % kColumns) * kBoxWidth,
              kBoxesTop + (k / kColumns) * kBoxHeight, kBoxWidth, kBoxHeight);
        lblbox[k].Visible = false;
    }
    // The order goes from back to front: the highlight is already added, the drawing follows, and
    // the click labels come last to lie over it.
    add(boxline);
    add(boxbarre);
    add(boxdot);
    add(boxtext);
    add(lblbox);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lblheader, &lblcount, &lblspan, &cbospan, &lblmaxfret, &cbomaxfret, &chkopen,
             &chkinversions, &cmdup, &cmddown, &cmdplay, &cmdadd, &cmdchart, &cmdchordpro})
        add(*c);
}

}  // namespace shapes
