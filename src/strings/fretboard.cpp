#include "strings/fretboard.h"

#include "calc/program.h"
#include "strings/fingering.h"
#include "strings/fretboard_geometry.h"
#include "strings/string_layout.h"
#include "theory/note_names.h"

namespace strings {

namespace {

void layout(calc::Program& p, StringLayout code) {
    calc::MainForm& m = p.main();
    for (int position = 0; position < kPositionCount; ++position) {
        for (int s = 0; s < 6; ++s) {
            ui::TextBox& cell = m.Text1[6 * position + s];
            cell.Top = stringTop(code, s);
            cell.Visible = cellVisible(code, s, position);
        }
    }
    const LayoutDrawing& d = layoutDrawing(code);
    for (std::string_view name : kRow0Group) m.find(name)->Visible = d.row0Visible;
    for (std::string_view name : kRow5Group) m.find(name)->Visible = d.row5Visible;
    m.line("Line7").Visible = d.line7Visible;
    m.shape("Shape5").Top = d.nutTop;
    m.shape("Shape5").Height = d.nutHeight;
    m.shape("Shape6").Top = d.twelfthTop;
    m.shape("Shape6").Height = d.twelfthHeight;
    m.shape("Shape4").Top = d.bridgeTop;
    m.shape("Shape28").Top = d.bodyEndTop;
    // The strings are named before the new code is set: a caller fills them again afterwards.
    normnotes(p);
    m.shape("banjo1").Visible = d.banjoVisible;
    m.shape("banjo2").Visible = d.banjoVisible;
    p.state.stringlayout = static_cast<std::uint8_t>(code);
}

void view(calc::Program& p, bool left) {
    calc::MainForm& m = p.main();
    for (const LabelSpec& spec : drawingLabels()) {
        ui::Label& l = m.label(spec.name);
        l.Left = left ? mirroredLeft(spec.left, spec.width) : spec.left;
        l.Top = spec.top;
    }
    for (int position = 0; position < kPositionCount; ++position)
        getleft6(p, 6 * position, columnLeft(position, left));
    for (const LineSpec& spec : drawingLines()) {
        ui::Line& l = m.line(spec.name);
        l.X1 = left ? spec.leftX1 : spec.x1;
        l.X2 = left ? spec.leftX2 : spec.x2;
        l.Y1 = spec.y1;
        l.Y2 = spec.y2;
    }
    for (const ShapeSpec& spec : drawingShapes()) {
        ui::Shape& s = m.shape(spec.name);
        s.Left = left ? mirroredLeft(spec.left, spec.width) : spec.left;
        if (spec.layoutSized) continue;
        s.Top = spec.top;
        s.Height = spec.height;
    }
}

}  // namespace

void string6g(calc::Program& p) {
    for (int i = 0; i < 120; ++i) p.main().Text1[i].Visible = true;
    layout(p, StringLayout::Six);
}

void string4b(calc::Program& p) {
    layout(p, StringLayout::Four);
}
void string5b(calc::Program& p) {
    layout(p, StringLayout::Five);
}
void string5banjo(calc::Program& p) {
    layout(p, StringLayout::Banjo);
}

void normnotes(calc::Program& p) {
    static constexpr const char* kStandard[6] = {"E", "B", "G", "D", "A", "E"};
    for (int s = 0; s < 6; ++s) doline(p, s, kStandard[s]);
}

void doline(calc::Program& p, int s, std::string note) {
    if (s < 0 || s > 5) return;
    calc::MainForm& m = p.main();
    const theory::SpellingMode mode = p.state.spellmode;
    theory::noteflat(note, mode);
    m.Text1[s].setText(note);
    // The banjo's short fifth string sounds its open note up to the fifth fret.
    const bool shortString =
        s == 5 && p.state.stringlayout == static_cast<int>(StringLayout::Banjo);
    for (int i = s; i <= 113; i += 6) {
        if (!(shortString && i <= 31)) theory::noteup(note, mode);
        m.Text1[i + 6].setText(note);
    }
}

void doalldoline(calc::Program& p) {
    for (int s = 0; s < 6; ++s) doline(p, s, p.main().Text1[s].text());
}

bool lefthanded(const calc::MainForm& m) {
    return m.cboleft.text() == "Left Hand";
}

void dorightlefthand(calc::Program& p) {
    if (lefthanded(p.main()))
        left6(p);
    else
        right6(p);
    guitarcolor(p);
}

void right6(calc::Program& p) {
    view(p, false);
}
void left6(calc::Program& p) {
    view(p, true);
}

void getleft6(calc::Program& p, int first, int left) {
    for (int c = first; c <= first + 5; ++c) p.main().Text1[c].Left = left;
}

}  // namespace strings
