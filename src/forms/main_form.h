// The main window "harmovel": the keyboard, the chord buttons, the readouts, the instrument row,
// the fretboard and the transposer, with the menu bar. It holds the controls at their design
// places; the procedures that work on them live in their subsystems' folders.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace forms {

class MainForm : public ui::Form {
  public:
    static constexpr std::string_view kName = "harmovel";
    MainForm();

    // The spelling policy buttons and the camera.
    ui::CommandButton cmdsharp{"cmdsharp"}, cmdauto{"cmdauto"}, cmdflat{"cmdflat"};
    ui::CommandButton cordcam{"cordcam"};

    // The keyboard: the piano keys and the Reset button after them (key 25).
    static constexpr int kPianoKeys = 25;
    ui::ControlArray<ui::CommandButton> key{"key", kPianoKeys + 1};

    // Readouts.
    ui::Frame Frame1{"Frame1"}, Frame2{"Frame2"};
    ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"};
    ui::Label Label6{"Label6"};
    ui::ControlArray<ui::TextBox> note{"note", 8};
    ui::TextBox cordtyp1{"cordtyp1"}, cordtyp2{"cordtyp2"};

    // Chord types.
    ui::ControlArray<ui::CommandButton> Crd{"Crd", 28};

    // Instrument row.
    ui::ComboBox cbotype{"cbotype"}, cboleft{"cboleft"}, cbotuning{"cbotuning"};
    ui::ComboBox cbopreset{"cbopreset"};
    ui::CommandButton optd{"optd"}, optu{"optu"};
    ui::Label Label10{"Label10"}, Label5{"Label5"}, Label24{"Label24"}, Label25{"Label25"};

    // Fretboard: cell 6 * position + string; the drawing lies beneath the cells.
    ui::ControlArray<ui::TextBox> Text1{"Text1", 120};
    ui::Shape capo{"capo"}, capo2{"capo2"};
    ui::Label Label8{"Label8"};  // "line up the notes"
    ui::Label Label9{"Label9"};  // the maker's logo on the headstock
    ui::Shape& shape(std::string_view name) const;
    ui::Line& line(std::string_view name) const;
    ui::Label& label(std::string_view name) const;

    // Transposer.
    ui::Label Label7{"Label7"};
    ui::CommandButton topl{"topl"}, topr{"topr"}, botl{"botl"}, botr{"botr"};
    ui::ControlArray<ui::TextBox> trans1{"trans1", 30};

    // Menus.
    ui::MenuItem mnufile{"mnufile"}, mnuload{"mnuload"}, mnusave{"mnusave"}, mnuname1{"mnuname1"},
        mnuexit{"mnuexit"};
    ui::MenuItem mnuedit{"mnuedit"}, mnucustom{"mnucustom"}, mnuarrange{"mnuarrange"}, mnu2{"mnu2"},
        mnutips{"mnutips"};
    ui::MenuItem mnuflattype{"mnuflattype"}, mnusharp{"mnusharp"}, mnuflat{"mnuflat"},
        mnumix1{"mnumix1"}, mnumix2{"mnumix2"}, mnuauto{"mnuauto"}, mnu5{"mnu5"},
        mnuboth{"mnuboth"};
    ui::MenuItem mnuprint{"mnuprint"}, mnusnap{"mnusnap"}, mnuviewprint{"mnuviewprint"},
        mnu3{"mnu3"}, mnuguitar{"mnuguitar"}, mnupiano{"mnupiano"}, mnu4{"mnu4"},
        mnuphotoclear{"mnuphotoclear"}, mnu6{"mnu6"}, mnuprintchord{"mnuprintchord"};
    // Beside the design's items: the Chord Shapes window.
    ui::MenuItem mnushapessep{"mnushapessep"}, mnushapes{"mnushapes"};
    ui::MenuItem mnusound{"mnusound"}, mnuplaychord{"mnuplaychord"}, mnuplayturn{"mnuplayturn"},
        mnustrum{"mnustrum"}, mnu7{"mnu7"}, mnumidi{"mnumidi"}, mnu8{"mnu8"},
        mnusoundfont{"mnusoundfont"};
    // The MIDI input list: "Off", the program's own virtual port, the system's ports.
    static constexpr int kMidiPortSlots = 12;
    ui::MenuItem mnumidioff{"mnumidioff"}, mnumidivirtual{"mnumidivirtual"},
        mnumidinone{"mnumidinone"};
    ui::ControlArray<ui::MenuItem> mnumidiport{"mnumidiport", kMidiPortSlots};
    ui::MenuItem mnumidigone{"mnumidigone"};  // the open port that went away
    // The audio output: the one in use, then the choice, "Automatic" or one output by name.
    static constexpr int kOutputSlots = 4;
    ui::MenuItem mnuoutput{"mnuoutput"}, mnuoutputinuse{"mnuoutputinuse"}, mnu9{"mnu9"},
        mnuoutputauto{"mnuoutputauto"};
    ui::ControlArray<ui::MenuItem> mnuoutputchoice{"mnuoutputchoice", kOutputSlots};
    ui::MenuItem mnuhelp{"mnuhelp"}, mnubhelp{"mnubhelp"}, mnuchelp{"mnuchelp"},
        mnuabout{"mnuabout"};

  private:
    void layoutKeyboard();
    void layoutReadouts();
    void layoutChordButtons();
    void layoutInstrumentRow();
    void layoutFretboard();
    void buildDrawing();
    void layoutTransposer();
    void buildMenus();
    void buildSoundMenu();

    std::vector<std::unique_ptr<ui::Control>> drawing_;
};

}  // namespace forms
