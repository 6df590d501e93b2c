/*
 * Lays out the swap window once, in its constructor: slot i gets a number label and a name box at
 * a place worked out from i alone.
 */
#include "files/arrange_form.h"

#include "ui/layout.h"
namespace files {

namespace {

constexpr int kRows = 17;
// Three columns of 17 rows hold the 51 slots; the last row ends at 6915, above the button at 7080.
constexpr int kColumnWidth = 3840, kRowHeight = 345;
constexpr int kFirstRow = 1080;

}  // namespace

ArrangeForm::ArrangeForm() : ui::Form(std::string(kName)) {
    Caption = "  Arrange the Order (position) of custom data";
    EscapeCloses = true;
    Width = 11640;
    Height = 7680;
    Label1.Caption =
        "To swap the location of two pieces of custom data, drag one over the other.  How to drag "
        "it?  Click on the first data item to be moved with your mouse.  Hold down the left mouse "
        "button while you drag its image over the item to be changed.  Note that you cannot move "
        "data to unused space - but can only change data items in the occupied data area.";
    place(Label1, 120, 120, 11400, 855);
    add(Label1);
    for (int i = 0; i < txtx.size(); ++i) {
        // Columns fill from top to bottom: slot 20 is column 1, row 3, so left is 3960 and top is
        // 2115.
        const int left = 120 + kColumnWidth * (i / kRows);
        const int top = kFirstRow + kRowHeight * (i % kRows);
        place(lblx[i], left, top + 30, 435, 255);
        lblx[i].Alignment = 1;
        // Wide enough for 25 of the widest letters.
        place(txtx[i], left + 480, top, 3240, 315);
    }
    add(lblx);
    add(txtx);
    ui::button(cmdret, "Done !  Return !", 4740, 7080, 2175, 435);
    add(cmdret);
}

}  // namespace files
