/*
 * Moves records between the editor's boxes and the table in the shared state. The slot number box
 * is the only record of which slot is on show, so stepping writes that box first and then calls
 * textread to fill the others. editlock is 1 while a stored record is on show unchanged, and the
 * click handlers ask before they alter it. A save checks the boxes, writes name and data under the
 * same index and steps on through moveup.
 */
#include "files/custom_editor.h"

#include <algorithm>
#include <string>

#include "files/custom_table.h"
#include "strings/tunings.h"
#include "theory/field_fit.h"
#include "theory/note_codes.h"
#include "theory/note_names.h"
#include "theory/text_compare.h"

namespace files {

namespace {

void setSlot(CustomForm& f, int n) {
    f.txtnum.setText(theory::signedNumber(n));
}

std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

}  // namespace

// Clamped while still 64 bits wide, so a huge typed number cannot wrap in the cast: 60 gives 50,
// and a negative number gives 0. The result can therefore index the table without a further check.
int slotNumber(const CustomForm& f) {
    const std::int64_t n = theory::leadingNumber(f.txtnum.text());
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, kCustomSlots - 1));
}

void formstart(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    const ui::ScreenSize screen = platform.screen();
    f.centre(screen.width, screen.height);
    // init leaves the slot number alone; indexnew must set it before textread, which reads the
    // slot from that box.
    init(f, s);
    f.txtnum.setText("0");
    indexnew(f, s);
    textread(f, s);
}

void init(CustomForm& f, forms::SharedState& s) {
    textclear(f);
    f.txtname.setText("");
    f.txtinfo.setText("- blank -");
    // 25 means that no gray note is chosen: the gray buttons store 0 to 11, and txtnote_Click
    // accepts only values below 13.
    s.selectednote = 25;
}

void textclear(CustomForm& f) {
    for (int k = 0; k < 7; ++k) f.txtnote[k].setText("");
}

void indexnew(CustomForm& f, const forms::SharedState& s) {
    // With every slot taken the last one is shown: the editor never addresses a slot beyond it.
    setSlot(f, files::indexnew(s.customnames).value_or(kCustomSlots - 1));
}

// An empty name marks a free slot, whatever its data holds, so the data is cleared along with the
// boxes. The lock is set only at the end, once a record of the right length is fully shown.
void textread(CustomForm& f, forms::SharedState& s) {
    const int n = slotNumber(f);
    s.editlock = 0;
    const std::string& name = s.customnames[at(n)];
    if (name.empty()) {
        f.txtinfo.setText("- blank -");
        f.txtname.setText("");
        s.customdata[at(n)].clear();
        textclear(f);
        return;
    }
    f.txtinfo.setText("- DATA -");
    f.txtname.setText(name);
    const std::string& data = s.customdata[at(n)];
    if (data.size() != kRecordDataLength) return;
    // Kept so that the click handlers can put the old view, layout or note back when the user
    // refuses to edit.
    f.shown = data;
    // editlock is still 0: the clicks these raise only adjust the boxes shown.
    f.chkleft.setValue(data[0] != '0' ? 1 : 0);
    optionset(f, data[1]);
    for (int k = 0; k < 6; ++k)
        f.txtnote[k].setText(theory::getnotename(data[at(2 + k)], s.spellmode));
    f.txtnote[6].setText("");
    boxvisible(f);
    s.editlock = 1;
    s.selectednote = 25;
}

// The codes '0' to '2' select the button of that number; every other character selects button 3.
void optionset(CustomForm& f, char code) {
    const int chosen = code >= '0' && code <= '2' ? code - '0' : 3;
    f.Option2[chosen].setValue(true);
}

// Code '1' shows boxes 0 to 3, '3' shows all six, and any other code shows 0 to 4.
void boxvisible(CustomForm& f) {
    const char code = f.layoutCode();
    f.txtnote[4].Visible = code != '1';
    f.txtnote[5].Visible = code == '3';
    for (int k = 0; k < 4; ++k) f.txtnote[k].Visible = true;
}

void cmddown_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    const int n = slotNumber(f);
    if (n == 0) {
        ui::showInfo(platform, "Cannot go below 0, sorry");
        return;
    }
    setSlot(f, n - 1);
    textread(f, s);
}

void moveup(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    const int n = slotNumber(f);
    // A free slot stops the step, which keeps records from being entered beyond a gap. The message
    // depends on whether a title has been typed yet.
    if (s.customnames[at(n)].empty()) {
        if (f.txtname.text().empty())
            ui::showInfo(
                platform,
                "Please fill in title (item #2)\nand save work (item #6)\nbefore advancing");
        else
            ui::showInfo(platform, "Please save work (item #6)\nbefore advancing");
        return;
    }
    if (n == kCustomSlots - 1) {
        ui::showInfo(platform, "50 items is maximum, sorry");
        return;
    }
    setSlot(f, n + 1);
    textread(f, s);
}

void cmdsave_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    datasave(f, s, platform);
    s.customdirty = 1;
}

// All checks come before the first write to the table, so a refusal leaves the stored record as it
// was. Hidden note boxes may be empty, as the layout does not use them.
bool datasave(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    const std::string name = f.txtname.text();
    if (name.empty()) {
        ui::showCritical(platform,
                         "You need to enter a name for this option first\n as requested as item 2");
        return false;
    }
    for (int k = 0; k < 6; ++k) {
        if (f.txtnote[k].Visible && f.txtnote[k].text().empty()) {
            ui::showCritical(platform, "You need to enter note names\n as requested as item 5");
            return false;
        }
    }
    // Counts bytes, not letters: 25 pass and 26 are refused.
    if (name.size() > 25) {
        ui::showCritical(platform,
                         "Please reduce name size (item 2)\nTo less than 25 characters.  Thanks");
        return false;
    }
    if (name.find(';') != std::string::npos) {
        ui::showCritical(platform,
                         "Please remove semicolon(s) ';' from name (item 2)\nThey are needed for "
                         "control characters.  Thanks");
        return false;
    }
    const int n = slotNumber(f);
    std::string data;
    // The order must match what textread reads back: the view at 0, the layout at 1, the notes
    // from 2 on. All six boxes are encoded, hidden ones too.
    data += f.chkleft.value() != 0 ? '1' : '0';
    data += f.layoutCode();
    for (int k = 0; k < 6; ++k) data += theory::getnotedata(f.txtnote[k].text());
    s.customnames[at(n)] = name;
    s.customdata[at(n)] = data;
    // The slot now has a name, so moveup goes on to the next one; at slot 50 it only reports the
    // maximum. The save counts as done either way.
    moveup(f, s, platform);
    return true;
}

void cmdsettings_Click(CustomForm& f, const forms::MainForm& m, forms::SharedState& s,
                       ui::Platform& platform) {
    if (s.editlock == 1) {
        if (!ui::askYesNo(platform,
                          "You already have data entered here\nDo you wish to overwrite it?"))
            return;
        // Unlocked before any box is set, since the clicks raised by setValue would otherwise ask
        // the same question again.
        s.editlock = 0;
    }
    f.chkleft.setValue(m.cboleft.text().substr(0, 5) == "Right" ? 0 : 1);
    // The layout shows in which nut and first-fret cells are hidden (cell 6 * fret + string).
    char layout = '2';
    // The order of the tests matters. Cell 0 visible gives '3'; failing that, cell 1 hidden gives
    // '1'; failing that, cell 11 (fret 1, string 5) hidden gives '0'; otherwise '2' stands.
    if (m.Text1[0].Visible)
        layout = '3';
    else if (!m.Text1[1].Visible)
        layout = '1';
    else if (!m.Text1[6 + 5].Visible)
        layout = '0';
    optionset(f, layout);
    // The editor numbers the strings the other way round: box 0 takes cell 5 and box 5 takes cell
    // 0. Only the boxes change here; the table waits for a save.
    for (int k = 0; k < 6; ++k) f.txtnote[k].setText(m.Text1[5 - k].text());
    f.txtnote[5].Visible = m.Text1[0].Visible;
    f.txtnote[4].Visible = m.Text1[1].Visible;
}

void cmddelentry_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    if (!ui::askYesNo(platform,
                      "This will delete this data item from your\ncustom data file.  Do you want "
                      "to continue?"))
        return;
    const int n = slotNumber(f);
    s.customnames[at(n)].clear();
    s.customdata[at(n)].clear();
    datablankelim(s.customnames, s.customdata);
    s.customdirty = 1;
    // init keeps the slot number, so textread shows whatever the table now holds at that same
    // position.
    init(f, s);
    textread(f, s);
}

// The main window needs a refresh only if the table changed and its present family is the custom
// one, matched in any letter case. customdirty is left set.
void customexit(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    if (s.customdirty != 0 && theory::containsNoCase(m.cbotype.text(), "custom")) {
        strings::presets(m, s);
        strings::gettuning(m, s, platform);
    }
}

}  // namespace files
