#include "strings/tunings.h"

#include <string>
#include <vector>

#include "calc/program.h"
#include "files/note_codes.h"
#include "strings/fingering.h"
#include "strings/fretboard.h"
#include "strings/tuning_catalogue.h"

namespace strings {

namespace {

void lay(calc::Program& p, StringLayout layout) {
    switch (layout) {
        case StringLayout::Six:
            string6g(p);
            break;
        case StringLayout::Four:
            string4b(p);
            break;
        case StringLayout::Five:
            string5b(p);
            break;
        case StringLayout::Banjo:
            string5banjo(p);
            break;
    }
}

void applypreset(calc::Program& p, const Preset& preset) {
    lay(p, preset.layout);
    switch (preset.fill) {
        case PresetFill::Standard:
            normnotes(p);
            break;
        case PresetFill::StandardDropD:
            normnotes(p);
            doline(p, 5, "D");
            break;
        case PresetFill::Listed:
            for (int s = firstString(preset.layout); s < 6; ++s)
                doline(p, s, std::string(preset.notes[static_cast<std::size_t>(s)]));
            break;
    }
    // The banjo's nut shows its fifth-string note as the catalogue spells it.
    if (preset.layout == StringLayout::Banjo)
        p.main().Text1[5].setText(std::string(preset.notes[5]));
}

StringLayout customlayout(char code) {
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

void applycustom(calc::Program& p, const std::string& data) {
    calc::MainForm& m = p.main();
    auto at = [&data](std::size_t i) { return i < data.size() ? data[i] : '\0'; };
    m.cboleft.setText(at(0) == '0' ? "Right Hand" : "Left Hand");
    dorightlefthand(p);
    lay(p, customlayout(at(1)));
    for (int k = 0; k < 6; ++k)
        m.Text1[5 - k].setText(
            files::getnotename(at(static_cast<std::size_t>(2 + k)), p.state.spellmode));
    for (int s = 0; s < 6; ++s) doline(p, s, m.Text1[s].text());
}

void gotofocus(calc::Program& p) {
    if (p.main().Visible) p.main().setFocus(p.main().key[25]);
}

}  // namespace

void presets(calc::Program& p) {
    calc::MainForm& m = p.main();
    const std::string family = m.cbotype.text();
    std::vector<std::string> names;
    if (family == kCustomFamily) {
        for (const std::string& name : p.state.customnames) {
            if (name.empty()) break;
            names.push_back(name);
        }
        if (names.empty()) names.push_back("To use, see option menu");
    } else {
        const auto list = presetsOf(family);
        if (list.empty()) return;
        for (const Preset& preset : list) names.emplace_back(preset.listText);
    }
    m.cbotuning.clear();
    for (const std::string& name : names) m.cbotuning.addItem(name);
    m.cbotuning.setText(names.front());
}

void gettuning(calc::Program& p) {
    calc::MainForm& m = p.main();
    const std::string family = m.cbotype.text();
    const std::string tuning = m.cbotuning.text();
    if (family == kCustomFamily) {
        const auto& names = p.state.customnames;
        if (!names[0].empty() && !tuning.empty()) {
            std::size_t k = 0;
            while (k < names.size() && names[k] != tuning) ++k;
            if (k == names.size())
                ui::showCritical(p.platform, "Error, cannot find that stored item");
            else
                applycustom(p, p.state.customdata[k]);
        }
    } else if (const Preset* preset = findPreset(family, tuning)) {
        applypreset(p, *preset);
    }
    guitarcolor(p);
}

void cbotype_Click(calc::Program& p) {
    presets(p);
    gettuning(p);
    gotofocus(p);
}

void cbotuning_Click(calc::Program& p) {
    gettuning(p);
    gotofocus(p);
}

void cbotype_Change(calc::Program& p) {
    calc::MainForm& m = p.main();
    const std::string& family = m.cbotype.text();
    if (family == kCustomFamily || !presetsOf(family).empty()) {
        presets(p);
        gettuning(p);
    } else {
        m.cbotuning.clear();
    }
}

void cbotuning_Change(calc::Program& p) {
    if (p.main().cbotuning.find(p.main().cbotuning.text()) >= 0) gettuning(p);
}

}  // namespace strings
