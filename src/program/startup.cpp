#include "program/startup.h"

#include <string>
#include <string_view>

#include "calc/keyboard.h"
#include "calc/spelling.h"
#include "calc/tips.h"
#include "files/custom_file.h"
#include "files/custom_form.h"
#include "program/program.h"
#include "strings/capo_entries.h"
#include "strings/fingering.h"
#include "strings/tuning_catalogue.h"
#include "strings/tunings.h"

namespace program {

void Form_Load(Program& p) {
    forms::MainForm& m = p.main();
    const ui::ScreenSize screen = p.platform.screen();
    m.centre(screen.width, screen.height);
    initmain(p.state, p.platform);
    // The editor reads the data file; its parse restores the settings snapshot.
    p.window<files::CustomForm>();
    files::loadcustom(m, p.state, p.platform);
    initvariables(m, p.state);
    calc::doflatsetup(m, p.state);
    // What the exit compares with to tell a change of the user's.
    files::rememberStartSettings(m, p.state);
    m.Visible = true;
}

void initmain(forms::SharedState& s, ui::Platform& platform) {
    // Taken once, so files kept in the start-up directory are still found if the current directory
    // changes later.
    s.startdir = platform.currentDirectory();
    s.charsperline = 72;
    s.chordspacing = 4;
    s.fontsize = 8;
    s.onechordperline = 0;
    s.showalternates = 1;
    s.topmargin = 3;
    s.leftmargin = 6;
}

void initvariables(forms::MainForm& m, forms::SharedState& s) {
    strings::presets(m, s);
    dataload(m);
    strings::gureset(m);
    calc::keyreset(m);
    calc::setStartupTips(m);
    calc::toolstore(m, s);
}

// Appends to both lists, so a second call would double their entries.
void dataload(forms::MainForm& m) {
    for (std::string_view entry : strings::kCapoEntries) m.cbopreset.addItem(std::string(entry));
    m.cbopreset.setText("pull down menu --- >");
    for (std::string_view family : strings::kFamilies) m.cbotype.addItem(std::string(family));
    // The family shown stays the design's until the user chooses; select it in the new list.
    m.cbotype.setText(m.cbotype.text());
}

}  // namespace program
