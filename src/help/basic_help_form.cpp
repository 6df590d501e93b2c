/*
 * Builds the whole window in the constructor from two constant tables, one of section texts and
 * one of picture labels. Pictures and labels go through the same scaling, so a label given in main
 * window coordinates lands on the matching spot of its picture. Sections are stacked by a running
 * top, which afterwards also places the note and the menu heading. Text heights are given by hand,
 * so a changed text needs its line count checked.
 */
#include "help/basic_help_form.h"

#include <array>
#include <string_view>
#include "ui/layout.h"

#include "forms/main_form.h"

namespace help {

namespace {

struct Section {
    const char* heading;
    const char* text;
    int lines;  // the paragraph's height in lines of its column
};

// The order decides the place: the first seven rows stand beside the pictures, the others beneath.
// One row too few still compiles and leaves null pointers in the last entry.
constexpr std::array<Section, BasicHelpForm::kSections> kSectionRows{{
    {"Finding Chords from Notes",
     "Press \"reset\", then enter the notes of the chord by clicking the piano keys.  Once two or "
     "more notes are entered, the chord they make is named below under \"Data Output\", with an "
     "alternative name where the same notes form another chord, and its guitar fingering is "
     "shown.",
     3},
    {"Finding Notes from Chords",
     "Press \"reset\", enter the base note of the chord on the piano, then pick the chord type "
     "from the \"Chord Input\" buttons.  The notes are read out and marked on the keyboard and "
     "the strings.  Another type can be picked for the same base note without a new reset.",
     3},
    {"Transpose Assistance",
     "Set the upper transpose row with its arrows to the key you play in, and the lower row to "
     "the key you want: each note of the upper row becomes the note beneath it.  Moving the lower "
     "row also transposes a chord that is entered.",
     3},
    {"Piano Keyboard, Guitar and Stringed Instrument Readouts",
     "The notes are shown dark grey on the keys and at the lowest place on each string.  Where a "
     "note can also be fingered higher up the neck, the higher of the two fingerings is shown in "
     "lighter grey.  In the printed chords \"*\" marks the primary (lower) and \"+\" the "
     "alternate (higher) fingering.",
     3},
    {"Guitar and Stringed Instrument Note Entry",
     "After \"reset\", notes can also be entered by clicking the cells of the fretboard.  The "
     "cells nearest the neck hold the open strings: they are for a custom retune of that string "
     "(see below).",
     2},
    {"Guitar and Stringed Instruments Chord-Camera",
     "Snaps a picture of chord fingering and sends it to preliminary print area.  When done, "
     "click the \"done\" camera button to go to the print area.",
     2},
    {"Guitar and Stringed Instrument Options",
     "The four pull-down lists above the fretboard choose the instrument family, a right- or "
     "left-hand view, the instrument with its preset tunings, and the capo position.",
     2},
    {"Custom Tuning of Strings",
     "Click a string's note in the cells nearest the neck to retune that string.  Do it after "
     "the other options: choosing a tuning again undoes the retune.",
     3},
    {"Sharps and Flats Operation",
     "If in doubt, use \"Auto\".  The pull down menu can also show both the sharp and the flat "
     "name of each black key on the keyboard.",
     3},
}};

// The pictures show two parts of the main window's client area at 0.6 of its size (twips).
constexpr int kMainWidth = 10335, kMainHeight = 8295;
constexpr int kPictureLeft = 240;
constexpr int kUpperSplit = 4740;  // the main window's top part ends above the instrument row
constexpr int kScaleTenths = 6;
constexpr int kImage1Top = 360;
// Image1 ends at 360 + 2844 = 3204, which leaves 276 twips between the pictures.
constexpr int kImage2Top = 3480;

// Multiplies before dividing, since 6 / 10 alone is 0 in whole numbers: 10335 twips become 6201.
// Fractions are cut off.
int scaled(int twips) {
    return twips * kScaleTenths / 10;
}

struct PictureLabel {
    const char* caption;
    bool lower;             // on the second picture
    int mainLeft, mainTop;  // where it stands over the main window
};

// Tops are measured from the top of the main window for both pictures. A top from kUpperSplit on
// needs the lower flag, or its label falls below Image1.
constexpr std::array<PictureLabel, BasicHelpForm::kPictureLabels> kPictureLabelRows{{
    {"reset key", false, 3400, 1900},
    {"Piano Key Entry", false, 4800, 1350},
    {"Data Out", false, 2700, 2350},
    {"Guitar Fingering or Entry", true, 3300, 6700},
    {"Transpose Adjust", true, 60, 7750},
    {"Transpose Outputs", true, 6300, 7900},
    {"Guitar Data options", true, 2400, 5200},
    {"Chord Entry", false, 6300, 1900},
    {"Chord Camera", false, 60, 2150},
    {"Custom String Tune", true, 60, 7250},
    {"Sharps  and Flats Operation", false, 60, 1470},
}};

constexpr ui::Color kHeadingColor = 0x800000;
constexpr ui::Color kTagColor = 0xC0FFFF;

}  // namespace

BasicHelpForm::BasicHelpForm() : ui::Form(std::string(kName)) {
    Caption =
        "  kestrin harmovel basic help - note that more help is available by pressing the 'more "
        "help' button";
    EscapeCloses = true;
    // The size comes first because the text column's width and the buttons' places are worked out
    // from it.
    Width = 14400;
    Height = 9480;

    for (ui::Image* image : {&Image1, &Image2}) image->PictureOf = forms::MainForm::kName;
    // Image2 takes over where Image1 stops and shows the remaining 8295 - 4740 = 3555 twips, so
    // the two neither overlap nor leave a gap.
    Image2.PictureTop = kUpperSplit;
    Image1.PictureWidth = Image2.PictureWidth = kMainWidth;
    Image1.PictureHeight = kUpperSplit;
    Image2.PictureHeight = kMainHeight - kUpperSplit;
    // At 6201 twips wide the pictures end at 6441, just left of the text column at 6720.
    place(Image1, kPictureLeft, kImage1Top, scaled(kMainWidth), scaled(kUpperSplit));
    place(Image2, kPictureLeft, kImage2Top, scaled(kMainWidth), scaled(kMainHeight - kUpperSplit));
    add(Image1);
    add(Image2);

    for (int i = 0; i < kPictureLabels; ++i) {
        const PictureLabel& row = kPictureLabelRows[static_cast<std::size_t>(i)];
        ui::Label& l = lblpic[i];
        l.Caption = row.caption;
        l.Font.FontSize = 7;
        l.Transparent = false;
        l.BackColor = kTagColor;
        // A lower label is first measured from the split: a top of 6700 gives 1960, scaled 1176,
        // so it stands at 3480 + 1176 = 4656.
        const int top = row.lower ? kImage2Top + scaled(row.mainTop - kUpperSplit)
                                  : kImage1Top + scaled(row.mainTop);
        // The width is an estimate of 68 twips a character plus 120, so "reset key" gets 9 * 68 +
        // 120 = 732. It counts bytes, which equals characters only while the captions are plain
        // ASCII.
        place(l, kPictureLeft + scaled(row.mainLeft), top,
              static_cast<int>(std::string_view(row.caption).size()) * 68 + 120, 210);
    }
    add(lblpic);

    // Seven sections beside the pictures, the last two beneath them.
    constexpr int kLineHeight = 195;
    int top = 240;
    for (int i = 0; i < kSections; ++i) {
        const Section& row = kSectionRows[static_cast<std::size_t>(i)];
        const bool beneath = i >= 7;
        // The second block starts afresh below Image2, at 3480 + 2133 + 240 = 5853, however far
        // down the right column reached.
        if (i == 7) top = kImage2Top + Image2.Height + 240;
        const int left = beneath ? kPictureLeft : 6720;
        const int width = beneath ? Image1.Width.get() : Width - 6720 - 240;
        lblhead[i].Caption = row.heading;
        lblhead[i].Font.FontBold = true;
        lblhead[i].ForeColor = kHeadingColor;
        place(lblhead[i], left, top, width, 255);
        lbltext[i].Caption = row.text;
        place(lbltext[i], left, top + 255, width, row.lines * kLineHeight);
        // Heading, paragraph and a gap of 150: three lines move top on by 990, two lines by 795.
        top += 255 + row.lines * kLineHeight + 150;
    }
    add(lblhead);
    add(lbltext);

    // top already includes the gap after the last section, so going back 120 puts the note 30
    // twips below that paragraph.
    ui::label(lblnote, "(note:  more options under the pull down menu above)", kPictureLeft,
              top - 120, Image1.Width);
    lblmenus.Caption = "Pull Down Menus (more options)";
    lblmenus.Font.FontBold = true;
    place(lblmenus, kPictureLeft, top + 135, Image1.Width, 255);
    add(lblnote);
    add(lblmenus);

    // Both buttons end 240 twips above the bottom; Return ends 240 from the right edge, with 210
    // between the two.
    ui::button(cmdhelp2, "More Help", Width - 2880, Height - 735, 1215, 495);
    ui::button(cmdreturn, "Return", Width - 1455, Height - 735, 1215, 495);
    add(cmdhelp2);
    add(cmdreturn);
}

}  // namespace help
