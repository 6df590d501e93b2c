#include "calc/spelling.h"

#include <array>

#include "calc/program.h"
#include "strings/fretboard.h"
#include "theory/auto_spelling.h"
#include "theory/note_names.h"

namespace calc {

namespace {

enum class Policy { Sharps, Flats, Mix1, Mix2, Auto };

void applypolicy(Program& p, Policy policy) {
    MainForm& m = p.main();
    m.mnusharp.Checked = policy == Policy::Sharps;
    m.mnuflat.Checked = policy == Policy::Flats;
    m.mnumix1.Checked = policy == Policy::Mix1;
    m.mnumix2.Checked = policy == Policy::Mix2;
    m.mnuauto.Checked = policy == Policy::Auto;
    m.cmdflat.Font.FontBold = policy == Policy::Flats;
    m.cmdsharp.Font.FontBold = policy == Policy::Sharps;
    m.cmdauto.Font.FontBold = policy == Policy::Auto;
    static constexpr std::array<theory::SpellingMode, 5> modes{
        theory::kSharps, theory::kFlats, theory::kMix1, theory::kMix2, theory::kMix1};
    p.state.autospell = policy == Policy::Auto ? 1 : 0;
    p.state.spellmode = modes[static_cast<std::size_t>(policy)];
    fixflat(p);
}

void respell(ui::TextBox& box, theory::SpellingMode mode) {
    if (box.text().empty()) return;
    std::string text = box.text();
    theory::noteflat(text, mode);
    box.setText(std::move(text));
}

}  // namespace

void dosharps(Program& p) {
    applypolicy(p, Policy::Sharps);
}
void doflats(Program& p) {
    applypolicy(p, Policy::Flats);
}
void domix1(Program& p) {
    applypolicy(p, Policy::Mix1);
}
void domix2(Program& p) {
    applypolicy(p, Policy::Mix2);
}
void doauto(Program& p) {
    applypolicy(p, Policy::Auto);
}

void doflatsetup(Program& p) {
    p.main().mnuboth.Checked = p.state.showboth == 1;
    flatkey(p);
    if (p.state.autospell == 1) {
        doauto(p);
        return;
    }
    switch (p.state.spellmode) {
        case theory::kFlats:
            doflats(p);
            break;
        case theory::kMix1:
            domix1(p);
            break;
        case theory::kMix2:
            domix2(p);
            break;
        case theory::kSharps:
            dosharps(p);
            break;
        default:
            break;
    }
}

void mnuboth_Click(Program& p) {
    ui::MenuItem& item = p.main().mnuboth;
    item.Checked = !item.Checked;
    p.state.showboth = item.Checked ? 1 : 0;
    flatkey(p);
}

void autobrain(Program& p) {
    MainForm& m = p.main();
    auto mode = theory::autospellmode(m.cordtyp1.text(), m.note[6].text());
    if (!mode || *mode == p.state.spellmode) return;
    p.state.spellmode = *mode;
    fixflat(p);
}

void fixflat(Program& p) {
    fixnotes(p);
    fixtranspose(p);
    flatkey(p);
    strings::doalldoline(p);
}

void fixnotes(Program& p) {
    for (int i = 0; i < 8; ++i) respell(p.main().note[i], p.state.spellmode);
}

void fixtranspose(Program& p) {
    for (int i = 0; i < 30; ++i) respell(p.main().trans1[i], p.state.spellmode);
}

void flatkey(Program& p) {
    MainForm& m = p.main();
    static constexpr std::array<int, 5> black{1, 3, 6, 8, 10};
    static constexpr std::array<const char*, 5> sharp{"C#", "D#", "F#", "G#", "A#"};
    static constexpr std::array<const char*, 5> both{"C# Db", "D# Eb", "F# Gb", "G# Ab", "A# Bb"};
    for (std::size_t k = 0; k < black.size(); ++k) {
        std::string caption = p.state.showboth == 1 ? both[k] : sharp[k];
        if (p.state.showboth != 1) theory::noteflat(caption, p.state.spellmode);
        m.key[black[k]].Caption = caption;
        m.key[black[k] + 12].Caption = caption;
    }
}

}  // namespace calc
