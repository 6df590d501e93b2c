/*
 * Brings the main window from its design state to ready for use. Defaults are set before the files
 * are read, so they cannot overwrite what was loaded, and the spelling flags are applied after
 * that. The window is shown last, when its lists, tips and captions are complete.
 */
#include "calc/startup.h"

#include <string>
#include <string_view>

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "calc/program.h"
#include "calc/spelling.h"
#include "calc/tips.h"
#include "files/custom_file.h"
#include "strings/fretboard_geometry.h"
#include "strings/tuning_catalogue.h"
#include "strings/tunings.h"

namespace calc {

void Form_Load(Program& p) {
    MainForm& m = p.main();
    const ui::ScreenSize screen = p.platform.screen();
    m.centre(screen.width, screen.height);
    initmain(p);
    files::loadcustom(p);
    files::getinstring(p);
    initvariables(p);
    doflatsetup(p);
    m.Visible = true;
}

void initmain(Program& p) {
    SharedState& s = p.state;
    s.startdir = p.platform.currentDirectory();
    s.charsperline = 72;
    s.chordspacing = 4;
    s.fontsize = 8;
    s.onechordperline = 0;
    s.showalternates = 1;
    s.topmargin = 3;
    s.leftmargin = 6;
}

void initvariables(Program& p) {
    strings::presets(p);
    dataload(p);
    gureset(p);
    keyreset(p);
    setstartuptips(p);
    // Has to follow setstartuptips, so that the store also holds the default tips given to chord
    // buttons that had none.
    toolstore(p);
}

void dataload(Program& p) {
    MainForm& m = p.main();
    for (std::string_view entry : strings::kCapoEntries) m.cbopreset.addItem(std::string(entry));
    m.cbopreset.setText("pull down menu --- >");
    // The lists are only appended to, so a second call would repeat the entries.
    for (std::string_view family : strings::kFamilies) m.cbotype.addItem(std::string(family));
    // The family shown stays the design's until the user chooses; select it in the new list.
    m.cbotype.setText(m.cbotype.text());
}

}  // namespace calc
