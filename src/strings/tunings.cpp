/*
 * Carries a choice in the family or tuning list through to the fretboard. A new family refills the
 * tuning list and selects its first entry, which is then applied; a tuning choice first puts a
 * valid family text back. Applying a tuning lays out the strings, writes the open notes and ends
 * by redrawing the marks. s.listedFamily records whose tunings the list holds.
 */
#include "strings/tunings.h"

#include <string>
#include <vector>

#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "strings/tuning_catalogue.h"
#include "theory/note_codes.h"

namespace strings {

namespace {

void lay(forms::MainForm& m, forms::SharedState& s, StringLayout layout) {
    switch (layout) {
        case StringLayout::Six:
            string6g(m, s);
            break;
        case StringLayout::Four:
            string4b(m, s);
            break;
        case StringLayout::Five:
            string5b(m, s);
            break;
        case StringLayout::Banjo:
            string5banjo(m, s);
            break;
    }
}

void applyPreset(forms::MainForm& m, forms::SharedState& s, const Preset& preset) {
    // This has to come first: it overwrites the strings with the standard tuning, and it sets the
    // layout code that doline() reads for the banjo's short string.
    lay(m, s, preset.layout);
    switch (preset.fill) {
        case PresetFill::Standard:
            normnotes(m, s);
            break;
        case PresetFill::StandardDropD:
            normnotes(m, s);
            doline(m, s, 5, "D");
            break;
        case PresetFill::Listed:
            for (int row = firstString(preset.layout); row < 6; ++row)
                doline(m, s, row, std::string(preset.notes[static_cast<std::size_t>(row)]));
            break;
    }
    // The banjo's nut shows its fifth-string note as the catalogue spells it.
    if (preset.layout == StringLayout::Banjo) m.Text1[5].setText(std::string(preset.notes[5]));
}

// A character that is no digit counts as 0 and gives the banjo, while digits 3 to 9 give six
// strings.
StringLayout customLayout(char code) {
    const int n = code >= '0' && code <= '9' ? code - '0' : 0;
    switch (n) {
        case 0:
            return StringLayout::Banjo;
        case 1:
            return StringLayout::Four;
        case 2:
            return StringLayout::Five;
        default:
            return StringLayout::Six;
    }
}

// The record holds the hand, the layout, then six note codes from row 5 up to row 0. Positions
// beyond its end read as a null character.
void applyCustom(forms::MainForm& m, forms::SharedState& s, const std::string& data) {
    auto at = [&data](std::size_t i) { return i < data.size() ? data[i] : '\0'; };
    m.cboleft.setText(at(0) == '0' ? "Right Hand" : "Left Hand");
    dorightlefthand(m, s);
    lay(m, s, customLayout(at(1)));
    for (int k = 0; k < 6; ++k)
        m.Text1[5 - k].setText(
            theory::getnotename(at(static_cast<std::size_t>(2 + k)), s.spellmode));
    for (int row = 0; row < 6; ++row) doline(m, s, row, m.Text1[row].text());
}

void goToFocus(forms::MainForm& m) {
    if (m.Visible) m.setFocus(m.key[25]);
}

// A tuning is chosen from the list of the family in effect: a family text typed by hand that
// names no family gives way to that family first, so the choice is applied.
void putBackFamily(forms::MainForm& m, const forms::SharedState& s) {
    m.cbotype.setText(familyInEffect(m, s));
}

}  // namespace

bool namesFamily(std::string_view text) {
    return text == kCustomFamily || !presetsOf(text).empty();
}

std::string familyInEffect(const forms::MainForm& m, const forms::SharedState& s) {
    const std::string& text = m.cbotype.text();
    // Before any list has been filled there is nothing to fall back on, so the typed text is
    // returned even if it names no family.
    return namesFamily(text) || s.listedFamily.empty() ? text : s.listedFamily;
}

void presets(forms::MainForm& m, forms::SharedState& s) {
    const std::string family = m.cbotype.text();
    std::vector<std::string> names;
    if (family == kCustomFamily) {
        for (const std::string& name : s.customnames) {
            // Names count only up to the first empty one: A, empty, B lists just A.
            if (name.empty()) break;
            names.push_back(name);
        }
        if (names.empty()) names.push_back("To use, see option menu");
    } else {
        const auto list = presetsOf(family);
        // An unknown family leaves the old list and listedFamily alone. Past this point names has
        // at least one entry, as front() below needs.
        if (list.empty()) return;
        for (const Preset& preset : list) names.emplace_back(preset.listText);
    }
    m.cbotuning.clear();
    for (const std::string& name : names) m.cbotuning.addItem(name);
    m.cbotuning.setText(names.front());
    s.listedFamily = family;
}

void gettuning(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    const std::string family = m.cbotype.text();
    const std::string tuning = m.cbotuning.text();
    if (family == kCustomFamily) {
        const auto& names = s.customnames;
        // With no custom tuning stored, the list shows only the hint text, which must not be
        // looked up and reported as missing.
        if (!names[0].empty() && !tuning.empty()) {
            // The index found among the names also selects the record in customdata; of two equal
            // names the first wins.
            std::size_t k = 0;
            while (k < names.size() && names[k] != tuning) ++k;
            if (k == names.size())
                ui::showCritical(platform, "Error, cannot find that stored item");
            else
                applyCustom(m, s, s.customdata[k]);
        }
    } else if (const Preset* preset = findPreset(family, tuning)) {
        applyPreset(m, s, *preset);
    }
    guitarcolor(m, s);
}

void cbotype_Click(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    // The list is refilled first because gettuning() reads the tuning text that presets() selects.
    presets(m, s);
    gettuning(m, s, platform);
    goToFocus(m);
}

void cbotuning_Click(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    putBackFamily(m, s);
    gettuning(m, s, platform);
    goToFocus(m);
}

void cbotype_Change(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    // Another family typed in full is taken as if chosen. Any other text changes nothing: not the
    // family in effect typed back, nor a text on its way to a name.
    const std::string& family = m.cbotype.text();
    // Without the second test, typing the current family back would reset the tuning to the first
    // in its list.
    if (namesFamily(family) && family != s.listedFamily) {
        presets(m, s);
        gettuning(m, s, platform);
    }
}

void cbotuning_Change(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    // A text not in the list, such as a half-typed name, changes nothing.
    if (m.cbotuning.find(m.cbotuning.text()) < 0) return;
    putBackFamily(m, s);
    gettuning(m, s, platform);
}

}  // namespace strings
