/*
 * Lays out the custom instrument editor and reads its string layout back. The constructor sets
 * captions, positions and start states from constant tables, then adds the controls and menus to
 * the form. The only click handler attached here keeps the layout buttons exclusive. layoutCode
 * turns the selected one of those buttons into the digit used as the layout code.
 */
#include "files/custom_form.h"

#include <array>
#include "ui/layout.h"

namespace files {

namespace {

// Position and size go unchanged to place, in the units of the form's own Width and Height.
struct Text {
    const char* caption;
    int left, top, width, height;
};

// The item numbers and their texts, top to bottom.
constexpr std::array<Text, 16> kTexts{{
    {"1.", 120, 120, 375, 255},
    {"Use \"Next\" or \"Back\" to get to data number to enter or edit.  Use first open number.",
     480, 120, 9480, 255},
    {"1b.", 120, 1020, 375, 255},
    {"OPTIONAL:  Do you wish to load current settings from Harmovel string area?", 480, 1020, 6000,
     255},
    {"2.", 120, 1560, 375, 255},
    {"Set or Edit name of instrument or tuning variation, 25 characters maximum, do not use \";\" "
     "semicolons",
     480, 1560, 9480, 255},
    {"3.", 120, 2460, 375, 255},
    {"Check \"Left\" only if left handed viewing is preferred to right hand :", 480, 2460, 6000,
     255},
    {"4.", 120, 2940, 375, 255},
    {"Determine number of strings to use, and if banjo special 5 string case is needed:", 480, 2940,
     9480, 255},
    {"5.", 120, 3780, 375, 255},
    {"Set or Edit notes by first selecting one of the 12 gray notes below, and then clicking your "
     "mouse in the note box on the left that you wish to change.  Note that for simplicity "
     "storage of sharps and flats only store the sharp name for the note.",
     480, 3780, 9480, 495},
    {"6.", 120, 7140, 375, 255},
    {"Done?  Wish to save it for usage?\nIf yes, click \"save this data\"", 480, 7140, 3000, 495},
    {"Done ?\nIf no more entries or editing, then: ", 3720, 7140, 3015, 495},
    {"Other Options", 6960, 6780, 2895, 255},
}};

// left and top count from kKeysLeft and kKeysTop, so the octave moves as one block. No height is
// stored because each key gets 495.
struct Key {
    const char* caption;
    int left, top, width;
};

// One piano octave: the sharps above, the naturals below, as on the retune window.
constexpr int kKeysLeft = 3000, kKeysTop = 4440;
// The order matters: entry i - 1 belongs to cmdret[i]. "G" is entry 7, so it becomes cmdret[8],
// placed at 3000 + 3480 = 6480 across and 4440 + 600 = 5040 down.
constexpr std::array<Key, 12> kKeys{{
    {"C", 120, 600, 615},
    {"C# Db", 240, 0, 855},
    {"D", 960, 600, 615},
    {"D# Eb", 1440, 0, 855},
    {"E", 1800, 600, 615},
    {"F", 2640, 600, 615},
    {"F# Gb", 2760, 0, 855},
    {"G", 3480, 600, 615},
    {"G# Ab", 3720, 0, 855},
    {"A", 4320, 600, 615},
    {"A# Bb", 4680, 0, 855},
    {"B", 5160, 600, 615},
}};

}  // namespace

CustomForm::CustomForm() : ui::Form(std::string(kName)) {
    Caption = "   Custom Instrument and Tuning Settings";
    EscapeCloses = true;
    Width = 10095;
    Height = 8655;
    // The bound is the size of Label1, while the index goes into kTexts. Both hold 16, and a label
    // added without a text would read past the table.
    for (int i = 0; i < Label1.size(); ++i) {
        const Text& t = kTexts[static_cast<std::size_t>(i)];
        Label1[i].Caption = t.caption;
        place(Label1[i], t.left, t.top, t.width, t.height);
    }
    add(Label1);

    ui::button(cmddown, "< back", 480, 480, 1095, 375);
    place(txtnum, 1680, 480, 735, 375);
    // Locked against typing; code still changes the number through setText, as applySettingsFile
    // does with "0".
    txtnum.Locked = true;
    ui::button(cmdup, "next >", 2520, 480, 1095, 375);
    place(txtinfo, 3720, 480, 1575, 375);
    txtinfo.Locked = true;
    ui::button(cmdsettings, "Yes - load those settings", 6600, 960, 2775, 375);
    place(txtname, 480, 1860, 3855, 375);
    chkleft.Caption = "Left";
    place(chkleft, 6600, 2430, 975, 315);
    // The controls differ in type, so they are listed as base pointers to be added in one loop.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmddown, &txtnum, &cmdup, &txtinfo,
                                                              &cmdsettings, &txtname, &chkleft})
        add(*c);

    // The index is the layout code, not the place on screen: code 0, the banjo, has the largest
    // left value (2640) and so stands to the right of "4", "5" and "6".
    constexpr std::array<const char*, 4> kLayouts{"5 string banjo (only)", "4", "5", "6"};
    constexpr std::array<int, 4> kLayoutLeft{2640, 480, 1200, 1920};
    for (int i = 0; i < 4; ++i) {
        Option2[i].Caption = kLayouts[static_cast<std::size_t>(i)];
        place(Option2[i], kLayoutLeft[static_cast<std::size_t>(i)], 3240, i == 0 ? 2295 : 615, 315);
        // Selecting one button clears the other three. The chosen one is recognised by its
        // address, so the same handler serves all four; it captures this, so the form must stay
        // where it was built.
        Option2[i].onSelected = [this](ui::OptionButton& chosen) {
            for (int j = 0; j < 4; ++j)
                if (&Option2[j] != &chosen) Option2[j].setValue(false);
        };
    }
    // Six strings is the start layout, in step with the '3' in the second character of the default
    // of `shown`.
    Option2[3].setValue(true);
    add(Option2);

    // Box 5 at the top, box 0 at the bottom.
    for (int k = 0; k < 6; ++k) place(txtnote[k], 1080, 4440 + 420 * (5 - k), 735, 375);
    place(txtnote[6], 2040, 4440, 735, 375);
    for (int k = 0; k < 7; ++k) {
        // Notes are not typed: the user picks a gray note and then clicks a box, as text 5 on the
        // form explains.
        txtnote[k].Locked = true;
        txtnote[k].Alignment = 2;
    }
    add(txtnote);
    // The two labels sit 60 below the tops of the outer boxes: box 5 is at 4440, and box 0 at 4440
    // + 420 * 5 = 6540.
    ui::label(lblhigh, "High", 480, 4500, 495);
    ui::label(lbllow, "Low", 480, 6600, 495);
    add(lblhigh);
    add(lbllow);

    // Index 0 exists only so that a button's index equals its note number, 1 to 12. It is still
    // added with the array below, hence hidden.
    cmdret[0].Visible = false;
    for (int i = 1; i < 13; ++i) {
        const Key& k = kKeys[static_cast<std::size_t>(i - 1)];
        cmdret[i].Caption = k.caption;
        cmdret[i].BackColor = 0xC0C0C0;
        cmdret[i].Graphical = true;
        place(cmdret[i], kKeysLeft + k.left, kKeysTop + k.top, k.width, 495);
    }
    add(cmdret);

    ui::button(cmdsave, "save this data", 480, 7740, 2175, 495);
    ui::button(cmdreturn, "return to main program", 3720, 7740, 2535, 495);
    add(cmdsave);
    add(cmdreturn);
    ui::button(cmddelentry, "delete this entry item", 6960, 7080, 2895, 375);
    ui::button(cmdclear, "clear data lines", 6960, 7500, 2895, 375);
    ui::button(cmdarrange, "arrange data", 6960, 7920, 2895, 375);
    add(cmddelentry);
    add(cmdclear);
    add(cmdarrange);

    mnufile.Caption = "file";
    mnuload.Caption = "Load Custom File";
    mnuload.Shortcut = "Ctrl+L";
    mnusave.Caption = "Save Custom File";
    mnusave.Shortcut = "Ctrl+S";
    mnusep.Caption = "-";
    mnuexit.Caption = "Exit";
    mnufile.add(mnuload).add(mnusave).add(mnusep).add(mnuexit);
    mnuhelp.Caption = "Help";
    mnuchelp.Caption = "Help (complete)";
    mnuhelp.add(mnuchelp);
    for (ui::MenuItem* title : {&mnufile, &mnuhelp}) {
        addMenu(*title);
        registerMenu(*title);
    }
}

// Only codes 0 to 2 are tested, so '3' covers both six strings and no selection. With Option2[1]
// on, the result is '0' + 1 = '1', four strings. Should two buttons be on at once, the lower code
// wins.
char CustomForm::layoutCode() const {
    for (int i = 0; i < 3; ++i)
        if (Option2[i].value()) return static_cast<char>('0' + i);
    return '3';
}

}  // namespace files
