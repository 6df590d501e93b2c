/*
 * Draws the fretboard and fills it with note names. Text1 holds six cells per position, so cell 6
 * * position + row is a string's note at that fret, and adding 6 moves one fret along the string.
 * The string-count functions share layout(), the hand views share view(), and doline() writes the
 * names. Apart from dorightlefthand(), nothing here redraws the marks, so a caller that changes
 * texts must run guitarcolor() afterwards.
 */
#include "strings/fretboard.h"

#include "forms/fretboard_geometry.h"
#include "forms/string_layout.h"
#include "strings/fingering.h"
#include "theory/note_names.h"
#include "theory/standard_tuning.h"

namespace strings {

namespace {

void layout(forms::MainForm& m, forms::SharedState& s, forms::StringLayout code) {
    for (int position = 0; position < forms::kPositionCount; ++position) {
        for (int row = 0; row < 6; ++row) {
            ui::TextBox& cell = m.Text1[6 * position + row];
            cell.Top = forms::stringTop(code, row);
            cell.Visible = forms::cellVisible(code, row, position);
        }
    }
    const forms::LayoutDrawing& d = forms::layoutDrawing(code);
    for (std::string_view name : forms::kRow0Group) m.find(name)->Visible = d.row0Visible;
    for (std::string_view name : forms::kRow5Group) m.find(name)->Visible = d.row5Visible;
    m.line("Line7").Visible = d.line7Visible;
    m.shape("Shape5").Top = d.nutTop;
    m.shape("Shape5").Height = d.nutHeight;
    m.shape("Shape6").Top = d.twelfthTop;
    m.shape("Shape6").Height = d.twelfthHeight;
    m.shape("Shape4").Top = d.bridgeTop;
    m.shape("Shape28").Top = d.bodyEndTop;
    // The strings are named before the new code is set: a caller fills them again afterwards.
    normnotes(m, s);
    m.shape("banjo1").Visible = d.banjoVisible;
    m.shape("banjo2").Visible = d.banjoVisible;
    // Set last, so the fill above still followed the previous layout's short-string rule. After a
    // change from banjo to six strings, row 5 repeats its open note up to fret 5 until it is
    // filled again.
    s.stringlayout = static_cast<std::uint8_t>(code);
}

// Takes absolute positions from the drawing specs instead of flipping the current ones, so a
// second call for the same hand changes nothing.
void view(forms::MainForm& m, bool left) {
    for (const forms::LabelSpec& spec : forms::drawingLabels()) {
        ui::Label& l = m.label(spec.name);
        l.Left = left ? forms::mirroredLeft(spec.left, spec.width) : spec.left;
        l.Top = spec.top;
    }
    for (int position = 0; position < forms::kPositionCount; ++position)
        getleft6(m, 6 * position, forms::columnLeft(position, left));
    for (const forms::LineSpec& spec : forms::drawingLines()) {
        ui::Line& l = m.line(spec.name);
        l.X1 = left ? spec.leftX1 : spec.x1;
        l.X2 = left ? spec.leftX2 : spec.x2;
        l.Y1 = spec.y1;
        l.Y2 = spec.y2;
    }
    for (const forms::ShapeSpec& spec : forms::drawingShapes()) {
        ui::Shape& shape = m.shape(spec.name);
        shape.Left = left ? forms::mirroredLeft(spec.left, spec.width) : spec.left;
        // The string count decides these shapes' vertical size, so a change of hand must leave it
        // alone.
        if (spec.layoutSized) continue;
        shape.Top = spec.top;
        shape.Height = spec.height;
    }
}

}  // namespace

void string6g(forms::MainForm& m, forms::SharedState& s) {
    for (int i = 0; i < m.Text1.size(); ++i) m.Text1[i].Visible = true;
    layout(m, s, forms::StringLayout::Six);
}

void string4b(forms::MainForm& m, forms::SharedState& s) {
    layout(m, s, forms::StringLayout::Four);
}
void string5b(forms::MainForm& m, forms::SharedState& s) {
    layout(m, s, forms::StringLayout::Five);
}
void string5banjo(forms::MainForm& m, forms::SharedState& s) {
    layout(m, s, forms::StringLayout::Banjo);
}

void normnotes(forms::MainForm& m, forms::SharedState& s) {
    for (int row = 0; row < 6; ++row)
        doline(m, s, row, std::string(theory::kStandardTuning[static_cast<std::size_t>(row)]));
}

// The note is taken by value because doalldoline() passes the text of the very cell that is
// rewritten here.
void doline(forms::MainForm& m, forms::SharedState& s, int row, std::string note) {
    if (row < 0 || row > 5) return;
    const theory::SpellingMode mode = s.spellmode;
    theory::noteflat(note, mode);
    m.Text1[row].setText(note);
    // The banjo's short fifth string sounds its open note up to the fifth fret.
    const bool shortString =
        row == 5 && s.stringlayout == static_cast<int>(forms::StringLayout::Banjo);
    // Stops at 113 because each step writes the cell six further on, up to 119.
    for (int i = row; i <= 113; i += 6) {
        // On the short string the steps at i = 5, 11, 17, 23 and 29 are skipped, so frets 1 to 5
        // repeat the open note and fret 6 is the first semitone up.
        if (!(shortString && i <= 31)) theory::noteup(note, mode);
        m.Text1[i + 6].setText(note);
    }
}

void doalldoline(forms::MainForm& m, forms::SharedState& s) {
    for (int row = 0; row < 6; ++row) doline(m, s, row, m.Text1[row].text());
}

// Any other text, an empty one included, counts as right-handed.
bool leftHanded(const forms::MainForm& m) {
    return m.cboleft.text() == "Left Hand";
}

void dorightlefthand(forms::MainForm& m, forms::SharedState& s) {
    if (leftHanded(m))
        left6(m);
    else
        right6(m);
    // The capo bar's place depends on the hand, so this redraw places it again through getcapo().
    guitarcolor(m, s);
}

void right6(forms::MainForm& m) {
    view(m, false);
}
void left6(forms::MainForm& m) {
    view(m, true);
}

void getleft6(forms::MainForm& m, int first, int left) {
    for (int c = first; c <= first + 5; ++c) m.Text1[c].Left = left;
}

}  // namespace strings
