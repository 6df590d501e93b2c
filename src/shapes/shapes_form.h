// The "Chord Shapes" window "frmshapes": the shapes of the main window's chord on its instrument
// as chord boxes, a dozen at a time, with the finder's settings, Play, "Add to page", "Save
// Chart..." and "Export ChordPro...". Each box is drawn with controls kept for it: lines, dots,
// a bar and labels, and a transparent label over it that takes the click.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shapes/box_drawing.h"
#include "shapes/chord_shape.h"
#include "shapes/instrument.h"
#include "theory/pitch.h"
#include "ui/form.h"

namespace shapes {

// What the window shows and what it marked on the fretboard.
struct ShapesView {
    std::optional<Chord> chord;
    Instrument instrument;
    std::vector<int> rows;  // the fretboard row of each string, bass side first
    std::vector<ChordShape> shapes;
    std::string inputKey;  // the main window's chord, instrument and settings the list is for
    int selected = -1;
    int firstRow = 0;               // the row of boxes shown at the top
    theory::SpellingMode mode = 0;  // the spelling the names are shown in
    // The fretboard cells the chosen shape marks, with the colours they had before.
    std::vector<std::pair<int, ui::Color>> marked;
};

class ShapesForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "frmshapes";
    static constexpr int kColumns = 6, kRows = 2, kSlots = kColumns * kRows;
    static constexpr int kBoxesTop = 1080, kBoxesLeft = 120;
    ShapesForm();

    ui::Label lblheader{"lblheader"}, lblcount{"lblcount"};
    ui::Label lblspan{"lblspan"}, lblmaxfret{"lblmaxfret"};
    ui::ComboBox cbospan{"cbospan"}, cbomaxfret{"cbomaxfret"};
    ui::CheckBox chkopen{"chkopen"}, chkinversions{"chkinversions"};
    ui::CommandButton cmdplay{"cmdplay"}, cmdadd{"cmdadd"}, cmdchart{"cmdchart"},
        cmdchordpro{"cmdchordpro"}, cmdup{"cmdup"}, cmddown{"cmddown"};

    ui::Shape shpselect{"shpselect"};
    ui::ControlArray<ui::Line> boxline{"boxline", kSlots* kBoxStrokes};
    ui::ControlArray<ui::Shape> boxbarre{"boxbarre", kSlots};
    ui::ControlArray<ui::Shape> boxdot{"boxdot", kSlots* kMaxStrings};
    ui::ControlArray<ui::Label> boxtext{"boxtext", kSlots* kBoxCaptions};
    ui::ControlArray<ui::Label> lblbox{"lblbox", kSlots};

    ShapesView view;
};

}  // namespace shapes
