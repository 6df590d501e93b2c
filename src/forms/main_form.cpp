/*
 * Builds the main window at its design state. The constructor sizes the window and then runs one
 * layout procedure per area, each of which places its controls, gives them their starting texts
 * and adds them to the form. Where controls overlap, the order of adding matters, because a
 * control added later lies over the earlier ones. Most controls are members of the form, but the
 * fretboard's drawing is created from the geometry tables, kept in drawing_ and reached by name
 * through shape, line and label. No user action is handled here.
 */
#include "forms/main_form.h"

#include <array>

#include "forms/fretboard_geometry.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"
#include "theory/standard_tuning.h"
#include "ui/layout.h"

namespace forms {

namespace {

// Locked stops typing only: layoutTransposer still fills its cells with setText after this call.
void readout(ui::TextBox& t, int left, int top, int width, int height) {
    place(t, left, top, width, height);
    t.Locked = true;
}

}  // namespace

MainForm::MainForm() : ui::Form(std::string(kName)) {
    Caption = "   kestrin     harmovel   3.0     keyboard and strings  chord calculator";
    // The same 10335 as kClientWidth, about which mirroredLeft reflects the left-handed view.
    // Change one without the other and that view is no longer centred in the window.
    Width = 10335;
    Height = 8295;
    Visible = false;

    button(cmdsharp, "Sharps", 120, 120, 855, 375);
    button(cmdauto, "Auto", 120, 600, 855, 375);
    button(cmdflat, "Flats", 120, 1080, 855, 375);
    button(cordcam, "chord cam", 120, 1800, 855, 375, "tips via mouse cursor, on and off");
    add(cmdsharp);
    add(cmdauto);
    add(cmdflat);
    add(cordcam);

    layoutKeyboard();
    layoutReadouts();
    layoutChordButtons();
    layoutFretboard();
    layoutInstrumentRow();
    layoutTransposer();
    buildMenus();
}

// Lays the 25 keys, C to C, in one pass. White keys stand 600 apart from 1200 and are 615 wide, so
// neighbours share a 15 twip edge; the fifteenth, key 24, starts at 9600 and ends at 10215, inside
// the window. A black key hangs on the white key before it: key 0 lies at 1200, so key 1 lies at
// 1560.
void MainForm::layoutKeyboard() {
    static constexpr std::array<const char*, 12> names{
        "C", "C# Db", "D", "D# Eb", "E", "F", "F# Gb", "G", "G# Ab", "A", "A# Bb", "B"};
    int white = 0;
    // Filled for white keys only. Reading slot i - 1 for a black key works because a white key
    // comes just before each black one, and key 0 is white.
    std::array<int, kPianoKeys> whiteLeft{};
    for (int i = 0; i < kPianoKeys; ++i) {
        ui::CommandButton& k = key[i];
        k.Caption = names[static_cast<std::size_t>(i % 12)];
        k.Graphical = true;
        if (theory::isBlackKey(i)) {
            place(k, whiteLeft[static_cast<std::size_t>(i - 1)] + 360, 0, 495, 735);
        } else {
            whiteLeft[static_cast<std::size_t>(i)] = 1200 + 600 * white++;
            place(k, whiteLeft[static_cast<std::size_t>(i)], 0, 615, 1695);
        }
    }
    // Black keys lie on top of the white ones: register the white keys first.
    for (int i = 0; i < kPianoKeys; ++i)
        if (!theory::isBlackKey(i)) add(key[i]);
    for (int i = 0; i < kPianoKeys; ++i)
        if (theory::isBlackKey(i)) add(key[i]);
    // Reset takes the array's last slot, index 25, so loops over the piano keys must stop at
    // kPianoKeys and not at the array's size.
    button(key[kPianoKeys], "Reset", 1920, 1800, 1995, 495, "reset all");
    add(key[kPianoKeys]);
}

// Frame1 is added first so that the labels and readouts lie over it. Label1 starts 120 above the
// frame's top edge and so serves as its title.
void MainForm::layoutReadouts() {
    place(Frame1, 60, 2400, 4335, 2340);
    add(Frame1);
    ui::label(Label1, " Data Output", 1440, 2280, 1335);
    ui::label(Label2, "Notes:", 120, 2760, 855);
    ui::label(Label3, "Chord:", 120, 3480, 855);
    ui::label(Label4, "Also:", 120, 4200, 855);
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4}) add(*l);
    // Six notes at a pitch of 540: the last starts at 3780 and ends at 4275, short of the frame's
    // right edge at 4395. Slots 6 and 7 are not part of this row; they stand before the chord and
    // alternate chord texts.
    for (int i = 0; i < 6; ++i) readout(note[i], 1080 + 540 * i, 2760, 495, 435);
    readout(note[6], 1320, 3480, 495, 435);
    readout(note[7], 1320, 4200, 495, 435);
    add(note);
    readout(cordtyp1, 1920, 3480, 2355, 435);
    readout(cordtyp2, 1920, 4200, 2355, 435);
    cordtyp1.ToolTipText = "chord readout";
    cordtyp2.ToolTipText = "alternate chord readout (that can be made with the same notes)";
    add(cordtyp1);
    add(cordtyp2);
}

// The grid decides only where a button stands. Its entry indexes both Crd and kChordTypes, so
// Crd[i] stands for chord type i in whatever row it is drawn. An entry must therefore be valid in
// both tables, and Crd has 28 slots.
void MainForm::layoutChordButtons() {
    place(Frame2, 4380, 2000, 5895, 2750);
    add(Frame2);
    ui::label(Label6, " Chord Input", 6420, 1840, 1215);
    add(Label6);
    static constexpr std::array<int, 4> lefts{4440, 5880, 7320, 8760};
    for (std::size_t row = 0; row < theory::kChordButtonGrid.size(); ++row) {
        for (std::size_t col = 0; col < lefts.size(); ++col) {
            int index = theory::kChordButtonGrid[row][col];
            ui::CommandButton& b = Crd[index];
            const theory::ChordType& type = theory::kChordTypes[static_cast<std::size_t>(index)];
            b.Caption = std::string(type.caption);
            b.ToolTipText = std::string(type.tooltip);
            place(b, lefts[col], 2160 + 360 * static_cast<int>(row), 1455, 375);
        }
    }
    add(Crd);
}

// Only cboleft gets its list here; the other boxes are left without entries. The starting texts
// agree with what layoutFretboard draws: a guitar in standard tuning, seen right-handed.
void MainForm::layoutInstrumentRow() {
    place(cbotype, 960, 4800, 1815, 315);
    cbotype.ToolTipText = "instrument type";
    cbotype.setText("       GUITAR");
    place(cboleft, 2880, 4800, 1215, 315);
    cboleft.ToolTipText = "Right hand Left hand";
    cboleft.addItem("Right Hand");
    cboleft.addItem("Left Hand");
    cboleft.setText("Right Hand");
    place(cbotuning, 4200, 4800, 2415, 315);
    cbotuning.ToolTipText = "preset tunings";
    cbotuning.setText("Standard Tuning");
    button(optd, "<", 6720, 4800, 375, 375, "option adjust lower");
    place(cbopreset, 7080, 4800, 2115, 360);
    cbopreset.ToolTipText = "options - arrows adjust either to move up and down, or to select";
    button(optu, ">", 9240, 4800, 375, 375, "option adjust higher");
    ui::label(Label10, "Family", 1320, 5160, 1095);
    ui::label(Label5, "View", 3000, 5160, 855);
    ui::label(Label24, "Instruments / Tuning", 4440, 5160, 1935);
    ui::label(Label25, "Capo / Bar Adjust", 6960, 5205, 1935);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cbotype, &cboleft, &cbotuning, &optd, &cbopreset,
                                             &optu, &Label10, &Label5, &Label24, &Label25})
        add(*c);
}

void MainForm::layoutFretboard() {
    // The design shows the standard guitar tuning, sharp names, right-handed, six strings.
    for (int s = 0; s < 6; ++s) {
        std::string name(theory::kStandardTuning[static_cast<std::size_t>(s)]);
        for (int p = 0; p < kPositionCount; ++p) {
            // Cells run string by string within a position: string 2 at fret 5 is cell 6 * 5 + 2 =
            // 32.
            ui::TextBox& cell = Text1[6 * p + s];
            place(cell, columnLeft(p, false), stringTop(StringLayout::Six, s), columnWidth(p),
                  kCellHeight);
            cell.Locked = true;
            cell.Alignment = 2;
            cell.setText(name);
            // Raised only after the cell has been written, so position 0 keeps the open note and
            // each fret is a semitone higher: a string tuned to E reads E, F, F#.
            theory::noteup(name, theory::kSharps);
        }
    }
    // Comes before the capo, the logo and the cells are added, since the drawing has to lie
    // beneath them.
    buildDrawing();
    capo.Filled = true;
    capo.FillColor = kCapoFill;
    capo.Bordered = false;
    place(capo, kCapoHiddenLeft, kCapoTop, kCapoWidth, kCapoHeight);
    capo.Visible = false;
    capo2.Filled = true;
    capo2.FillColor = kCapoStripeFill;
    capo2.Bordered = false;
    // The stripe is centred in the bar: 120 on the left, 135 of stripe and 120 on the right make
    // 375. Whatever moves capo must move capo2 with it, keeping this offset.
    place(capo2, kCapoHiddenLeft + kCapoStripeOffset, kCapoTop, kCapoStripeWidth, kCapoHeight);
    capo2.Visible = false;
    add(capo);
    add(capo2);
    ui::label(Label9, " kestrin", 180, 6000, 975, 375);
    Label9.Font.FontName = "Script";
    Label9.Font.FontSize = 12;
    Label9.ForeColor = 0xFFFFFF;
    add(Label9);
    // Added last, so the note cells lie over the drawing and the capo bar.
    add(Text1);
}

// Two rows of 15 cells, the upper in trans1[0..14] and the lower in trans1[15..29]. Both start
// with the same names, so the rows begin lined up.
void MainForm::layoutTransposer() {
    ui::label(Label7, " transpose", 240, 7680, 1335);
    ui::label(Label8, "line up the notes", 120, 7950, 1935);
    add(Label7);
    add(Label8);
    button(topl, "<", 2160, 7680, 315, 255, "left adjust");
    button(topr, ">", 2460, 7680, 315, 255, "right adjust");
    button(botl, "<", 2160, 7920, 315, 255, "left adjust");
    button(botr, ">", 2460, 7920, 315, 255, "right adjust");
    for (ui::CommandButton* b : {&topl, &topr, &botl, &botr}) add(*b);
    // Twelve semitones and then the first three again, so columns 12 to 14 repeat columns 0 to 2.
    static constexpr std::array<const char*, 15> design{
        "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C", "C#", "D"};
    for (int j = 0; j < 15; ++j) {
        for (int row = 0; row < 2; ++row) {
            ui::TextBox& cell = trans1[15 * row + j];
            readout(cell, 3000 + 480 * j, row == 0 ? 7635 : 7920, 495, 285);
            cell.Alignment = 2;
            cell.setText(design[static_cast<std::size_t>(j)]);
        }
    }
    add(trans1);
}

void MainForm::buildMenus() {
    // Returns the item it has set up, so that a menu can be written as one nested call. Each call
    // touches only its own item, so the order in which arguments are evaluated does not matter.
    auto item = [](ui::MenuItem& m, const char* caption, const char* shortcut = "") {
        m.Caption = caption;
        m.Shortcut = shortcut;
        return &m;
    };
    // Fills the title's list before the title itself goes to the form.
    auto menu = [this](ui::MenuItem& title, std::initializer_list<ui::MenuItem*> items) {
        for (ui::MenuItem* i : items) title.add(*i);
        addMenu(title);
        registerMenu(title);
    };
    menu(*item(mnufile, "File"), {item(mnuload, "Load Custom Settings", "Ctrl+L"),
                                  item(mnusave, "Save Custom Settings", "Ctrl+S"),
                                  item(mnuname1, "-"), item(mnuexit, "Exit (Quit Program)")});
    menu(*item(mnuedit, "Edit and Custom"), {item(mnucustom, "Edit Custom Settings"),
                                             item(mnuarrange, "Arrange Custom Order", "Ctrl+A"),
                                             item(mnu2, "-"), item(mnutips, "Toggle main tips")});
    menu(*item(mnuflattype, "Sharps and Flats"),
         {item(mnusharp, "Mostly Sharps"), item(mnuflat, "Mostly Flats"),
          item(mnumix1, "Mix1 (C#,Eb,F#,Ab,Bb)"), item(mnumix2, "Mix2 (C#,Eb,F#,G#,Bb)"),
          item(mnuauto, "Automatic Chord Sharps and Flats"), item(mnu5, "-"),
          item(mnuboth, "Keyboard Itself - show both")});
    menu(*item(mnuprint, "Print Chords"),
         {item(mnusnap, "Snapshot Chord Text", "F2"), item(mnuviewprint, "View Print Text", "F3"),
          item(mnu3, "-"), item(mnuguitar, "Stringed Instrument Chords - click to set"),
          item(mnupiano, "Keyboard Chords - click to set"), item(mnu4, "-"),
          item(mnuphotoclear, "Clear Photos and Reset Print Data"), item(mnu6, "-"),
          item(mnuprintchord, "Print the chords", "Ctrl+P"), item(mnushapessep, "-"),
          item(mnushapes, "Chord Shapes...", "F8")});
    // Called between the print and help menus so that Sound is added in that place.
    buildSoundMenu();
    menu(*item(mnuhelp, "Help"), {item(mnubhelp, "Basic Help", "F1"),
                                  item(mnuchelp, "Help - Complete"), item(mnuabout, "About")});
}

// Built by hand because two of its entries, Output and MIDI Input, are themselves menus with their
// own lists. Both are filled before they are added to mnusound.
void MainForm::buildSoundMenu() {
    auto item = [](ui::MenuItem& m, const char* caption, const char* shortcut = "") {
        m.Caption = caption;
        m.Shortcut = shortcut;
        return &m;
    };
    // The list is filled from the system each time it opens; until then it offers no port.
    item(mnumidi, "MIDI Input");
    mnumidi.add(*item(mnumidioff, "Off")).add(*item(mnumidivirtual, "Virtual Port \"harmovel\""));
    // All port slots are created now and hidden, so listing ports later means naming and showing
    // slots; at most kMidiPortSlots ports fit.
    for (int i = 0; i < kMidiPortSlots; ++i) {
        mnumidi.add(mnumidiport[i]);
        mnumidiport[i].Visible = false;
    }
    mnumidi.add(*item(mnumidinone, "No MIDI input found"));
    // This line and mnumidigone only inform: they are disabled so that they cannot be chosen, and
    // hidden until they apply.
    mnumidinone.Visible = false;
    mnumidinone.Enabled = false;
    mnumidi.add(mnumidigone);
    mnumidigone.Visible = false;
    mnumidigone.Enabled = false;
    mnumidioff.Checked = true;
    // The outputs' names are the sound menu's to give; the first line says which one plays.
    item(mnuoutput, "Output");
    mnuoutput.add(*item(mnuoutputinuse, "In use: none yet"))
        .add(*item(mnu9, "-"))
        .add(*item(mnuoutputauto, "Automatic"));
    mnuoutputinuse.Enabled = false;
    mnuoutputauto.Checked = true;
    for (int i = 0; i < kOutputSlots; ++i) mnuoutput.add(mnuoutputchoice[i]);
    mnusound.Caption = "Sound";
    // The braces are evaluated left to right. mnuoutput and mnumidi go in by address because they
    // were given their captions above.
    for (ui::MenuItem* i :
         {item(mnuplaychord, "Play Chord", "F5"), item(mnuplayturn, "Play Notes in Turn", "F6"),
          item(mnustrum, "Strum", "F7"), item(mnu7, "-"), &mnuoutput, &mnumidi, item(mnu8, "-"),
          item(mnusoundfont, "Choose SoundFont...")})
        mnusound.add(*i);
    addMenu(mnusound);
    registerMenu(mnusound);
}

// Adds shapes, then lines, then fret numbers, so later kinds lie over earlier ones. Within a kind
// the table's order decides.
void MainForm::buildDrawing() {
    for (const ShapeSpec& spec : drawingShapes()) {
        auto shape = std::make_unique<ui::Shape>(std::string(spec.name));
        place(*shape, spec.left, spec.top, spec.width, spec.height);
        shape->ShapeForm =
            spec.kind == ShapeKind::Circle ? ui::Shape::Form::Circle : ui::Shape::Form::Rectangle;
        shape->Filled = spec.filled;
        shape->FillColor = spec.fill;
        add(*shape);
        // Moving the pointer into drawing_ leaves the control at its address, so the reference
        // just passed to add stays valid even when the vector grows.
        drawing_.push_back(std::move(shape));
    }
    // The design shows six strings: the banjo's short-string nut and peg are hidden.
    const bool banjo = layoutDrawing(StringLayout::Six).banjoVisible;
    // Needs the loop above to have run, since shape finds only controls already added to the form.
    shape("banjo1").Visible = banjo;
    shape("banjo2").Visible = banjo;
    for (const LineSpec& spec : drawingLines()) {
        auto line = std::make_unique<ui::Line>(std::string(spec.name));
        line->X1 = spec.x1;
        line->Y1 = spec.y1;
        line->X2 = spec.x2;
        line->Y2 = spec.y2;
        add(*line);
        drawing_.push_back(std::move(line));
    }
    for (const LabelSpec& spec : drawingLabels()) {
        // The logo is a member that layoutFretboard places and adds itself; creating it here too
        // would give the form two controls of one name.
        if (spec.name == "Label9") continue;
        auto fret = std::make_unique<ui::Label>(std::string(spec.name));
        fret->Caption = std::string(spec.caption);
        fret->Alignment = 2;
        place(*fret, spec.left, spec.top, spec.width, spec.height);
        add(*fret);
        drawing_.push_back(std::move(fret));
    }
}

// The name must belong to an added control that really is a Shape: neither the lookup result nor
// the cast is checked. For a name that may be absent, ask findShape first. The line and label
// lookups below have the same precondition for their own kinds.
ui::Shape& MainForm::shape(std::string_view name) const {
    return static_cast<ui::Shape&>(*find(name));
}

ui::Line& MainForm::line(std::string_view name) const {
    return static_cast<ui::Line&>(*find(name));
}

ui::Label& MainForm::label(std::string_view name) const {
    return static_cast<ui::Label&>(*find(name));
}

}  // namespace forms
