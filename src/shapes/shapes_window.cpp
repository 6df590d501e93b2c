/*
 * Keeps the window in step with the main window and turns the chosen shape into fretboard marks,
 * keys, text and chart files. followMain compares a text key of all inputs with the one stored in
 * the view; on a difference refindShapes reads chord and instrument, runs the finder and repaints.
 * Choosing by click or key sets the selected index, then paints the boxes and marks the fretboard.
 * ShapesView holds the shared state: the list, the choice, the scroll row and the colours borrowed
 * from the fretboard. The exports only read that view, so they hand out the list as last found.
 */
#include "shapes/shapes_window.h"

#include <algorithm>
#include <optional>

#include "shapes/chart.h"
#include "shapes/shape_finder.h"
#include "shapes/shape_names.h"
#include "shapes/shape_text.h"
#include "shapes/window_input.h"
#include "strings/fretboard.h"
#include "ui/layout.h"

namespace shapes {

namespace {

constexpr int kDefaultSpan = 4, kDefaultHighest = 12;

// Takes one or two plain digits, so std::stoi can neither throw nor overflow. A number out of
// range gives the fallback, not the nearest limit: a span of "9" becomes 4, not 6.
int numberOr(const std::string& text, int low, int high, int fallback) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    const int n = std::stoi(text);
    return n < low || n > high ? fallback : n;
}

// Everything the list depends on, as one text: a change anywhere finds the shapes again.
std::string inputKeyOf(const ShapesForm& f, const forms::MainForm& m, const forms::SharedState& s) {
    // An input that the finder or the names come to depend on must be added here, or a change in
    // it leaves the old list standing. The separators keep neighbouring texts apart, so "1" and
    // "12" do not read like "11" and "2".
    std::string key;
    for (int row = 0; row < 6; ++row) key += m.Text1[row].text() + ",";
    for (int i = 0; i < 7; ++i) key += m.note[i].text() + ",";
    key += m.cordtyp1.text() + "|" + m.cbotype.text() + "|" + m.cbotuning.text() + "|" +
           m.cbopreset.text() + "|" + m.cboleft.text() + "|" + std::to_string(s.stringlayout) +
           "|" + std::to_string(s.spellmode) + "|" + f.cbospan.text() + "|" + f.cbomaxfret.text() +
           "|" + std::to_string(f.chkopen.value()) + std::to_string(f.chkinversions.value());
    return key;
}

std::string nameOf(const ShapesView& v, const ChordShape& shape, theory::SpellingMode mode) {
    return v.chord ? shapeSymbol(*v.chord, shape, mode) : std::string();
}

// The fretboard cell of string i at a fret counted from the capo.
int cellOf(const ShapesView& v, int string, int fret) {
    // With a capo at 2, fret 3 on a string in row 4 is position 5 and cell 6 * 5 + 4 = 34. A capo
    // no higher than the short string's start leaves that string's open note at position 0.
    // Positions past 19 have no cell and give -1.
    int position = v.instrument.capo + fret;
    if (string == v.instrument.shortString && fret == 0 && v.instrument.capo <= kShortStringStart)
        position = 0;
    if (position < 0 || position >= 20) return -1;
    return 6 * position + v.rows[static_cast<std::size_t>(string)];
}

// Draws the shape into a Drawing, then copies its parts to the controls reserved for the slot,
// which start at slot times the number per box. Controls left over are hidden, so nothing of an
// earlier shape remains; a null shape leaves the Drawing empty and clears the whole slot.
void paintSlot(ShapesForm& f, int slot, const ChordShape* shape, const std::string& name) {
    Drawing d;
    const int left = ShapesForm::kBoxesLeft + (slot % ShapesForm::kColumns) * kBoxWidth;
    const int top = ShapesForm::kBoxesTop + (slot / ShapesForm::kColumns) * kBoxHeight;
    if (shape) drawBox(d, *shape, name, f.view.instrument.leftHanded, left, top);
    for (int i = 0; i < kBoxStrokes; ++i) {
        ui::Line& l = f.boxline[slot * kBoxStrokes + i];
        const bool used = i < static_cast<int>(d.strokes.size());
        l.Visible = used;
        if (!used) continue;
        const Stroke& s = d.strokes[static_cast<std::size_t>(i)];
        l.X1 = s.x1;
        l.Y1 = s.y1;
        l.X2 = s.x2;
        l.Y2 = s.y2;
        l.BorderWidth = s.width;
    }
    ui::Shape& barre = f.boxbarre[slot];
    barre.Visible = !d.bars.empty();
    // A slot has a single bar control, so the first bar is the one shown.
    if (!d.bars.empty())
        ui::place(barre, d.bars[0].left, d.bars[0].top, d.bars[0].width, d.bars[0].height);
    for (int i = 0; i < kMaxStrings; ++i) {
        ui::Shape& dot = f.boxdot[slot * kMaxStrings + i];
        const bool used = i < static_cast<int>(d.dots.size());
        dot.Visible = used;
        if (!used) continue;
        const Dot& c = d.dots[static_cast<std::size_t>(i)];
        ui::place(dot, c.cx - c.radius, c.cy - c.radius, 2 * c.radius, 2 * c.radius);
    }
    for (int i = 0; i < kBoxCaptions; ++i) {
        ui::Label& l = f.boxtext[slot * kBoxCaptions + i];
        const bool used = i < static_cast<int>(d.captions.size());
        l.Visible = used;
        if (!used) continue;
        const Caption& c = d.captions[static_cast<std::size_t>(i)];
        // The first caption may use the full width of the box; the others get 330 centred on cx,
        // so a cx of 1000 puts the left edge at 835.
        const int width = i == 0 ? kBoxWidth : 330;
        ui::place(l, c.cx - width / 2, c.top, width, c.height);
        l.Caption = c.text;
        l.Font.FontBold = c.bold;
        l.ForeColor = c.onDot ? 0xFFFFFF : 0x000000;
    }
    f.lblbox[slot].Visible = shape != nullptr;
    f.lblbox[slot].ToolTipText = shape ? fretsText(*shape) : std::string();
}

void paintBoxes(ShapesForm& f, theory::SpellingMode mode) {
    const ShapesView& v = f.view;
    for (int slot = 0; slot < ShapesForm::kSlots; ++slot) {
        // With firstRow 1, slot 3 shows shape 9; slots past the end of the list are painted with
        // no shape.
        const std::size_t index =
            static_cast<std::size_t>(v.firstRow * ShapesForm::kColumns + slot);
        const bool shown = index < v.shapes.size();
        paintSlot(f, slot, shown ? &v.shapes[index] : nullptr,
                  shown ? nameOf(v, v.shapes[index], mode) : std::string());
    }
    // The choice may be scrolled out of sight: shape 4 with firstRow 1 gives slot -2, and the
    // highlight is hidden while the choice stays.
    const int slot = v.selected - v.firstRow * ShapesForm::kColumns;
    f.shpselect.Visible = v.selected >= 0 && slot >= 0 && slot < ShapesForm::kSlots;
    if (f.shpselect.Visible)
        ui::place(f.shpselect, f.lblbox[slot].Left + 30, f.lblbox[slot].Top + 30, kBoxWidth - 60,
                  kBoxHeight - 60);
    const std::size_t n = v.shapes.size();
    f.lblcount.Caption = n == 1 ? "1 shape" : std::to_string(n) + " shapes";
    f.cmdup.Enabled = v.firstRow > 0;
    // With 25 shapes Down stays enabled up to firstRow 2, as 25 > 24, and is off at 3, the
    // furthest scrollRows goes.
    f.cmddown.Enabled =
        static_cast<int>(n) > (v.firstRow + ShapesForm::kRows) * ShapesForm::kColumns;
    f.cmdplay.Enabled = f.cmdadd.Enabled = v.selected >= 0;
    f.cmdchart.Enabled = f.cmdchordpro.Enabled = n > 0;
}

void markFretboard(ShapesForm& f, forms::MainForm& m) {
    // The old marks must go first, or the mark colour itself would be saved below as a cell's own
    // colour and never leave the fretboard.
    unmarkFretboard(f, m);
    const ShapesView& v = f.view;
    if (v.selected < 0 || v.selected >= static_cast<int>(v.shapes.size())) return;
    const ChordShape& shape = v.shapes[static_cast<std::size_t>(v.selected)];
    for (int i = 0; i < shape.strings; ++i) {
        const int fret = shape.frets[static_cast<std::size_t>(i)];
        if (fret == kMuted) continue;
        const int cell = cellOf(v, i, fret);
        if (cell < 0) continue;
        f.view.marked.emplace_back(cell, m.Text1[cell].BackColor);
        m.Text1[cell].BackColor = kShapeMark;
    }
}

// Keeps the chosen box in sight.
void reveal(ShapesView& v) {
    // Scrolls no further than needed: shape 20 is in row 3, so from firstRow 0 the view moves to 2
    // and shows rows 2 and 3.
    if (v.selected < 0) return;
    const int row = v.selected / ShapesForm::kColumns;
    if (row < v.firstRow) v.firstRow = row;
    if (row >= v.firstRow + ShapesForm::kRows) v.firstRow = row - ShapesForm::kRows + 1;
}

}  // namespace

void readSettings(ShapesForm& f, const ui::ProgramSettings& settings) {
    const int span = numberOr(settings.value(kSettingsSection, "span"), 3, 6, kDefaultSpan);
    const int highest =
        numberOr(settings.value(kSettingsSection, "highestfret"), 1, kLastFret, kDefaultHighest);
    f.cbospan.setText(std::to_string(span));
    f.cbomaxfret.setText(std::to_string(highest));
    // Open strings are on unless the file says "0", inversions off unless it says "1", so any
    // other text falls to the default.
    f.chkopen.setValue(settings.value(kSettingsSection, "openstrings", "1") == "0" ? 0 : 1);
    f.chkinversions.setValue(settings.value(kSettingsSection, "inversions", "0") == "1" ? 1 : 0);
}

void writeSettings(const ShapesForm& f, ui::ProgramSettings& settings) {
    // Going through settingsOf writes the values in effect, so a text the finder would not accept
    // is never stored.
    const FinderSettings s = settingsOf(f);
    settings.setValue(kSettingsSection, "span", std::to_string(s.span));
    settings.setValue(kSettingsSection, "highestfret", std::to_string(s.highestFret));
    settings.setValue(kSettingsSection, "openstrings", s.openStrings ? "1" : "0");
    settings.setValue(kSettingsSection, "inversions", s.inversions ? "1" : "0");
}

FinderSettings settingsOf(const ShapesForm& f) {
    FinderSettings s;
    s.span = numberOr(f.cbospan.text(), 3, 6, kDefaultSpan);
    s.highestFret = numberOr(f.cbomaxfret.text(), 1, kLastFret, kDefaultHighest);
    s.openStrings = f.chkopen.value() == 1;
    s.inversions = f.chkinversions.value() == 1;
    return s;
}

void followMain(ShapesForm& f, forms::MainForm& m, const forms::SharedState& s) {
    if (inputKeyOf(f, m, s) != f.view.inputKey) {
        refindShapes(f, m, s);
        return;
    }
    // The main window may have drawn its marks anew: the chosen shape goes on top again.
    bool drawnOver = false;
    for (const auto& [cell, before] : f.view.marked)
        if (m.Text1[cell].BackColor != kShapeMark) drawnOver = true;
    // Unmarking leaves the redrawn cells alone, as they no longer have the mark colour, and their
    // new colours become the ones to give back.
    if (drawnOver) markFretboard(f, m);
}

void refindShapes(ShapesForm& f, forms::MainForm& m, const forms::SharedState& s) {
    // Done before the search because the marks are only set again at the end if a choice survives.
    unmarkFretboard(f, m);
    ShapesView& v = f.view;
    // The old choice, chord and instrument are copied before the view is overwritten; the
    // comparison further down needs them.
    const std::optional<ChordShape> chosen =
        v.selected >= 0 && v.selected < static_cast<int>(v.shapes.size())
            ? std::optional(v.shapes[static_cast<std::size_t>(v.selected)])
            : std::nullopt;
    const std::optional<Chord> chordBefore = v.chord;
    Instrument soundBefore = v.instrument;
    v.inputKey = inputKeyOf(f, m, s);
    v.mode = s.spellmode;
    v.chord = chordOf(m);
    // instrumentOf appends to the rows, so old entries would shift every string to a wrong row.
    v.rows.clear();
    v.instrument = instrumentOf(m, s, &v.rows);
    v.shapes =
        v.chord ? findShapes(*v.chord, v.instrument, settingsOf(f)) : std::vector<ChordShape>{};
    v.firstRow = 0;
    v.selected = -1;
    // A change that leaves the chord sounding the same (a spelling, the view, a setting) keeps
    // the chosen shape chosen, where it is still among those found.
    Instrument soundNow = v.instrument;
    // The view's handedness is made equal on both copies, since mirroring the boxes does not alter
    // the sound.
    soundBefore.leftHanded = soundNow.leftHanded = false;
    if (chosen && v.chord == chordBefore && soundNow == soundBefore) {
        const auto same = std::find(v.shapes.begin(), v.shapes.end(), *chosen);
        if (same != v.shapes.end()) v.selected = static_cast<int>(same - v.shapes.begin());
        // firstRow went back to 0 above, so a kept choice further down has to be brought into
        // sight.
        reveal(v);
    }
    f.lblheader.Caption = headerText(f, s.spellmode);
    paintBoxes(f, s.spellmode);
    if (v.selected >= 0) markFretboard(f, m);
}

void chooseSlot(ShapesForm& f, forms::MainForm& m, int slot) {
    // Slot 4 with firstRow 2 is shape 16; a slot beyond the last shape is ignored and the former
    // choice stays.
    const int index = f.view.firstRow * ShapesForm::kColumns + slot;
    if (slot < 0 || slot >= ShapesForm::kSlots || index >= static_cast<int>(f.view.shapes.size()))
        return;
    f.view.selected = index;
    paintBoxes(f, f.view.mode);
    markFretboard(f, m);
}

void moveChoice(ShapesForm& f, forms::MainForm& m, int keyCode) {
    ShapesView& v = f.view;
    const int n = static_cast<int>(v.shapes.size());
    if (n == 0) return;
    const int page = ShapesForm::kSlots;
    // Without a choice the first key picks shape 0 and the switch is passed over.
    int next = v.selected < 0 ? 0 : v.selected;
    if (v.selected >= 0) {
        switch (keyCode) {
            case kKeyLeft:
                next -= 1;
                break;
            case kKeyRight:
                next += 1;
                break;
            case kKeyUp:
                next -= ShapesForm::kColumns;
                break;
            case kKeyDown:
                next += ShapesForm::kColumns;
                break;
            case kKeyPageUp:
                next -= page;
                break;
            case kKeyPageDown:
                next += page;
                break;
            case kKeyHome:
                next = 0;
                break;
            case kKeyEnd:
                next = n - 1;
                break;
            default:
                break;
        }
    }
    // Steps past either end stop at the first or last shape: with 10 shapes, Down from 8 gives 14,
    // held to 9.
    v.selected = std::clamp(next, 0, n - 1);
    reveal(v);
    paintBoxes(f, f.view.mode);
    markFretboard(f, m);
}

void scrollRows(ShapesForm& f, int rows) {
    ShapesView& v = f.view;
    // Rounds up to count a partly filled last row: 25 shapes make 5 rows, so firstRow ends at 3.
    // The choice is not touched.
    const int total =
        (static_cast<int>(v.shapes.size()) + ShapesForm::kColumns - 1) / ShapesForm::kColumns;
    v.firstRow = std::clamp(v.firstRow + rows, 0, std::max(0, total - ShapesForm::kRows));
    paintBoxes(f, f.view.mode);
}

void unmarkFretboard(ShapesForm& f, forms::MainForm& m) {
    // A cell in another colour was redrawn since and keeps it. Emptying the list afterwards makes
    // a second call harmless.
    for (const auto& [cell, before] : f.view.marked)
        if (m.Text1[cell].BackColor == kShapeMark) m.Text1[cell].BackColor = before;
    f.view.marked.clear();
}

std::vector<int> chosenKeys(const ShapesForm& f) {
    const ShapesView& v = f.view;
    std::vector<int> keys;
    if (v.selected < 0 || v.selected >= static_cast<int>(v.shapes.size())) return keys;
    const ChordShape& shape = v.shapes[static_cast<std::size_t>(v.selected)];
    for (int i = 0; i < shape.strings; ++i) {
        const int fret = shape.frets[static_cast<std::size_t>(i)];
        // Muted strings add no key, so a key's position in the result is not its string number.
        if (fret != kMuted) keys.push_back(soundedKey(v.instrument, i, fret));
    }
    return keys;
}

std::string chosenBoxText(const ShapesForm& f, theory::SpellingMode mode) {
    const ShapesView& v = f.view;
    if (v.selected < 0 || v.selected >= static_cast<int>(v.shapes.size()) || !v.chord) return {};
    const ChordShape& shape = v.shapes[static_cast<std::size_t>(v.selected)];
    std::string name = shapeName(*v.chord, shape, mode);
    // The frets in the box count from the capo, so the name has to say where it sits.
    if (v.instrument.capo > 0) name += ", capo " + std::to_string(v.instrument.capo);
    std::string text;
    for (const std::string& line : boxLines(shape, name, v.instrument.leftHanded))
        text += line + "\r\n";
    return text;
}

std::string headerText(const ShapesForm& f, theory::SpellingMode mode) {
    const ShapesView& v = f.view;
    if (!v.chord) return "No chord: enter notes or build a chord in the main window";
    // The header speaks for the whole list, so the name is asked for with a default shape, not one
    // of those found.
    return shapeName(*v.chord, ChordShape{}, mode) + " - tuning " + tuningText(v.instrument, mode);
}

std::string chordProText(const ShapesForm& f, theory::SpellingMode mode, bool chosenOnly) {
    const ShapesView& v = f.view;
    std::vector<ChordShape> list;
    std::vector<std::string> symbols;
    for (std::size_t i = 0; i < v.shapes.size(); ++i) {
        // Shapes and symbols are pushed in pairs because chordProSheet matches them by position.
        // With chosenOnly and no choice, both stay empty.
        if (chosenOnly && static_cast<int>(i) != v.selected) continue;
        list.push_back(v.shapes[i]);
        symbols.push_back(nameOf(v, v.shapes[i], mode));
    }
    return chordProSheet(list, symbols, v.instrument, mode);
}

std::vector<ChartFile> chartFiles(const ShapesForm& f, theory::SpellingMode mode, bool svg,
                                  bool perBox, bool chosenOnly) {
    const ShapesView& v = f.view;
    std::vector<ChartBox> boxes;
    for (std::size_t i = 0; i < v.shapes.size(); ++i)
        if (!chosenOnly || static_cast<int>(i) == v.selected)
            boxes.push_back({v.shapes[i], nameOf(v, v.shapes[i], mode)});
    const std::string header = headerText(f, mode);
    const bool left = v.instrument.leftHanded;
    // A PDF is always one document, so perBox matters for SVG only.
    if (!svg) return {{"", pdfOf(chartPages(boxes, header, left))}};
    if (!perBox) return {{"", svgOf(chartDrawing(boxes, header, left))}};
    std::vector<ChartFile> files;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Drawing d;
        drawBox(d, boxes[i].shape, boxes[i].name, left, 0, 0);
        // The suffix counts the boxes handed out, not their place in the list: a single chosen
        // shape is "-1" wherever it stood.
        files.push_back({"-" + std::to_string(i + 1), svgOf(d)});
    }
    return files;
}

}  // namespace shapes
