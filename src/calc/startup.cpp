#include "calc/startup.h"

#include <array>
#include <string>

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

namespace {

// The start-up tables: the capo list (slots 1 to 17 fill the list, an empty slot ends it) and
// the family list (an empty slot ends it).
std::array<std::string, 21> capolist() {
    std::array<std::string, 21> slots{};
    slots[0] = "select ------------>";
    for (std::size_t i = 0; i < strings::kCapoEntries.size(); ++i)
        slots[i + 1] = std::string(strings::kCapoEntries[i]);
    return slots;
}

std::array<std::string, 51> familylist() {
    std::array<std::string, 51> slots{};
    for (std::size_t i = 0; i < strings::kFamilies.size(); ++i)
        slots[i] = std::string(strings::kFamilies[i]);
    return slots;
}

}  // namespace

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
    toolstore(p);
}

void dataload(Program& p) {
    MainForm& m = p.main();
    const auto capo = capolist();
    for (std::size_t i = 1; i < capo.size() && !capo[i].empty(); ++i) m.cbopreset.addItem(capo[i]);
    m.cbopreset.setText("pull down menu --- >");
    const auto families = familylist();
    for (std::size_t i = 0; i <= 20 && !families[i].empty(); ++i) m.cbotype.addItem(families[i]);
    // The family shown stays the design's until the user chooses; select it in the new list.
    m.cbotype.setText(m.cbotype.text());
}

}  // namespace calc
