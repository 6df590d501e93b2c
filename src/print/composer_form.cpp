/*
 * Lays out the composer window: the page box on the left, a column of settings and buttons beside
 * it, and three menus. The constructor places the page box, then layoutSettings and buildMenus do
 * the rest. Positions and sizes are in twips, and the column is placed relative to kPanel. The
 * number boxes get no values here; the composer's initdata fills them.
 */
#include "print/composer_form.h"

#include <initializer_list>

#include "print/form_layout.h"

namespace print {

namespace {

// The page box ends at 120 + 9600 = 9720, which leaves a gap of 120. Settings 3120 wide end at
// 12960, inside the window's 13200.
constexpr int kPanel = 9840;  // the left edge of the settings beside the page box

}  // namespace

ComposerForm::ComposerForm() : ui::Form(std::string(kName)) {
    using namespace layout;
    Caption = "   Harmovel Chord Printing Composer - Uses simple Text (.txt) format";
    EscapeCloses = true;
    Width = 13200;
    Height = 7800;
    place(rtbprint, 120, 120, 9600, 7560);
    // Diagrams set side by side line up by counting characters, so the font must give every
    // character the same width.
    rtbprint.Font.FontName = "Courier New";
    rtbprint.ToolTipText = "print output screen - you can add titles or edit here also";
    add(rtbprint);
    layoutSettings();
    buildMenus();
}

void ComposerForm::layoutSettings() {
    using namespace layout;
    // Sets one number box between its two arrows: "<" spans 240 to 720 from kPanel, the box 1200
    // to 1935 and ">" 2400 to 2880.
    const auto row = [this](ui::CommandButton& down, ui::TextBox& box, ui::CommandButton& up,
                            int top, const char* downTip, const char* upTip) {
        button(down, "<", kPanel + 240, top, 480, 375, downTip);
        numberBox(box, kPanel + 1200, top, "use arrows to increase or decrease");
        button(up, ">", kPanel + 2400, top, 480, 375, upTip);
        add(down);
        add(box);
        add(up);
    };
    label(Label1, "Characters / line :", kPanel, 120, 3120);
    row(cmdchardown, txtchar, cmdcharup, 420, "less characters per line",
        "more characters per line");
    label(Label2, "Chord Spacing:", kPanel, 960, 3120);
    row(cmdspacedown, txtspace, cmdspaceup, 1260, "less spacing between chords",
        "more spacing between chords");
    label(Label3, "Change Font Size", kPanel, 1800, 3120);
    row(cmddownfont, txtfont, cmdupfont, 2100, "lower the font size", "raise the font size");
    button(cmdfonthelp, "font size help", kPanel + 720, 2580, 1680, 375);
    add(cmdfonthelp);

    place(chkmult, kPanel, 3120, 3120, 315);
    chkmult.Caption = "Only 1 chord/line?";
    chkmult.ToolTipText = "if checked: allows only 1 chord printed per line";
    place(chkalt, kPanel, 3480, 3120, 315);
    chkalt.Caption = "Show Alternate Fingerings";
    chkalt.ToolTipText = "if checked: will show alternate fingerings as well as primary";
    add(chkmult);
    add(chkalt);
    // The two signs are those chordline writes for stringed instruments. A keyboard diagram uses
    // the same signs to tell the lower octave from the upper.
    label(Label4, "Primary =   *", kPanel + 240, 3900, 2640);
    label(Label5, "Alternate =   +", kPanel + 240, 4200, 2640);
    label(Label6, "Lines Written", kPanel + 240, 4620, 1440);
    // Locked like the other number boxes but without arrows: getlinenumber writes the count into
    // it.
    numberBox(txtlines, kPanel + 1800, 4560, "Output:  shows how many lines are written");
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) add(*l);
    add(txtlines);

    // The four buttons stand 600 apart and the last ends at 6960 + 495 = 7455, inside the height
    // of 7800.
    button(cmdshow, "Done.  Show all Print Lines", kPanel, 5160, 3120, 495,
           "press when done to send all stored print to this screen");
    button(cmdprint, "Print Data", kPanel, 5760, 3120, 495);
    button(cmdclear, "Clear Print Data", kPanel, 6360, 3120, 495,
           "clears the print screen and all print data");
    button(cmdret, "Return to Main Program", kPanel, 6960, 3120, 495, "return to main program");
    for (ui::CommandButton* b : {&cmdshow, &cmdprint, &cmdclear, &cmdret}) add(*b);
}

void ComposerForm::buildMenus() {
    // Sets the caption and hands back the item's address, so a whole menu can be written as one
    // nested call. The items are members of the form, so the pointers stay good after the call.
    auto item = [](ui::MenuItem& m, const char* caption) {
        m.Caption = caption;
        return &m;
    };
    auto menu = [this](ui::MenuItem& title, std::initializer_list<ui::MenuItem*> items) {
        for (ui::MenuItem* i : items) title.add(*i);
        addMenu(title);
        registerMenu(title);
    };
    menu(*item(mnufile, "file"),
         {item(mnuload, "Load Chord Text File"), item(mnusave, "Save Chord Text File"),
          item(mnusavechart, "Save Chart..."), item(mnu2, "-"), item(mnuexit, "Exit")});
    menu(*item(mnuprintmain, "Print Chords"),
         {item(mnuguitar, "Stringed Instrument Chords - click to set"),
          item(mnupiano, "Keyboard Chords - click to set"), item(mnu1, "-"),
          item(mnuprint, "Print")});
    menu(*item(mnuhelptitle, "Help"), {item(mnuhelpcomplete, "Help - complete")});
}

}  // namespace print
