/*
 * Builds the retune window: two texts above and below a small keyboard, whose buttons take
 * captions and places from one table. The window itself changes no string.
 */
#include "strings/retune_form.h"

#include <array>

namespace strings {

namespace {

struct RetuneButton {
    const char* caption;
    int left, top, width, height;
};

// The order is the note numbering that stringretune expects: index 0 is "no retune", 1 is C and 12
// is B, so rows must not be sorted by position. The naturals stand 840 apart in the row at 2040,
// and the sharps sit in the row at 1440, whose bottom edge at 1935 leaves a gap of 105.
constexpr std::array<RetuneButton, 13> kButtons{{
    {"no retune", 1680, 2880, 2655, 495},
    {"C", 120, 2040, 615, 495},
    {"C# Db", 240, 1440, 855, 495},
    {"D", 960, 2040, 615, 495},
    {"D# Eb", 1440, 1440, 855, 495},
    {"E", 1800, 2040, 615, 495},
    {"F", 2640, 2040, 615, 495},
    {"F# Gb", 2760, 1440, 855, 495},
    {"G", 3480, 2040, 615, 495},
    {"G# Ab", 3720, 1440, 855, 495},
    {"A", 4320, 2040, 615, 495},
    {"A# Bb", 4680, 1440, 855, 495},
    {"B", 5160, 2040, 615, 495},
}};

}  // namespace

RetuneForm::RetuneForm() : ui::Form(std::string(kName)) {
    Caption = "   Custom String Retune";
    EscapeCloses = true;
    Width = 5940;
    Height = 4515;
    Label1.Caption =
        "Do you wish a custom retune of this string?  If yes, please press the key below that "
        "corresponds to the note you wish to tune it to.  If not, then please press the button "
        "that is marked \"no retune\".";
    Label1.Left = 360;
    Label1.Top = 120;
    Label1.Width = 5175;
    Label1.Height = 1095;
    Label2.Caption =
        "Note: if you had just wanted to enter a note using the guitar / strings area - please "
        "use a note that is on the actual fretboard and not on the end such as this one.";
    Label2.Left = 240;
    Label2.Top = 3600;
    Label2.Width = 5415;
    Label2.Height = 735;
    Label2.ForeColor = ui::kHighlight;
    add(Label1);
    add(Label2);
    for (int i = 0; i < 13; ++i) {
        // The index is shared by table and control array, so both must keep 13 elements in the
        // same order.
        const RetuneButton& b = kButtons[static_cast<std::size_t>(i)];
        cmdret[i].Caption = b.caption;
        cmdret[i].Left = b.left;
        cmdret[i].Top = b.top;
        cmdret[i].Width = b.width;
        cmdret[i].Height = b.height;
    }
    // The array joins the form as one unit, after its buttons have their captions and places.
    add(cmdret);
}

}  // namespace strings
