/*
 * Keeps the accidental spelling in two shared fields, spellmode and autospell, and rewrites the
 * window's note texts to match. Each policy function goes through applyPolicy, which stores the
 * mode first and then calls fixflat, since the rewriting reads it from there. Auto starts from
 * kMix1, and autobrain may change spellmode afterwards. showboth is separate and affects only the
 * black-key captions.
 */
#include "calc/spelling.h"

#include <array>

#include "strings/fretboard.h"
#include "theory/auto_spelling.h"
#include "theory/note_names.h"

namespace calc {

namespace {

enum class Policy { Sharps, Flats, Mix1, Mix2, Auto };

void applyPolicy(forms::MainForm& m, forms::SharedState& s, Policy policy) {
    m.mnusharp.Checked = policy == Policy::Sharps;
    m.mnuflat.Checked = policy == Policy::Flats;
    m.mnumix1.Checked = policy == Policy::Mix1;
    m.mnumix2.Checked = policy == Policy::Mix2;
    m.mnuauto.Checked = policy == Policy::Auto;
    m.cmdflat.Font.FontBold = policy == Policy::Flats;
    m.cmdsharp.Font.FontBold = policy == Policy::Sharps;
    m.cmdauto.Font.FontBold = policy == Policy::Auto;
    // Indexed by Policy, so both lists must keep the same order: Policy::Auto is 4 and picks the
    // last entry, kMix1, as its starting mode.
    static constexpr std::array<theory::SpellingMode, 5> modes{
        theory::kSharps, theory::kFlats, theory::kMix1, theory::kMix2, theory::kMix1};
    s.autospell = policy == Policy::Auto ? 1 : 0;
    s.spellmode = modes[static_cast<std::size_t>(policy)];
    fixflat(m, s);
}

void respell(ui::TextBox& box, theory::SpellingMode mode) {
    if (box.text().empty()) return;
    std::string text = box.text();
    theory::noteflat(text, mode);
    box.setText(std::move(text));
}

}  // namespace

void dosharps(forms::MainForm& m, forms::SharedState& s) {
    applyPolicy(m, s, Policy::Sharps);
}
void doflats(forms::MainForm& m, forms::SharedState& s) {
    applyPolicy(m, s, Policy::Flats);
}
void domix1(forms::MainForm& m, forms::SharedState& s) {
    applyPolicy(m, s, Policy::Mix1);
}
void domix2(forms::MainForm& m, forms::SharedState& s) {
    applyPolicy(m, s, Policy::Mix2);
}
void doauto(forms::MainForm& m, forms::SharedState& s) {
    applyPolicy(m, s, Policy::Auto);
}

// Auto is tested first, because spellmode may then hold a mode that autobrain picked and would
// wrongly select a fixed policy; doauto sets it back to kMix1. An unknown mode leaves the policy
// marks as they are.
void doflatsetup(forms::MainForm& m, forms::SharedState& s) {
    m.mnuboth.Checked = s.showboth == 1;
    flatkey(m, s);
    if (s.autospell == 1) {
        doauto(m, s);
        return;
    }
    switch (s.spellmode) {
        case theory::kFlats:
            doflats(m, s);
            break;
        case theory::kMix1:
            domix1(m, s);
            break;
        case theory::kMix2:
            domix2(m, s);
            break;
        case theory::kSharps:
            dosharps(m, s);
            break;
        default:
            break;
    }
}

void mnuboth_Click(forms::MainForm& m, forms::SharedState& s) {
    ui::MenuItem& item = m.mnuboth;
    item.Checked = !item.Checked;
    s.showboth = item.Checked ? 1 : 0;
    flatkey(m, s);
}

// Does not test autospell itself, so the caller must. Without a result, or with the mode already
// in use, it returns early and spares a full respelling.
void autobrain(forms::MainForm& m, forms::SharedState& s) {
    auto mode = theory::autoSpellMode(m.cordtyp1.text(), m.note[6].text());
    if (!mode || *mode == s.spellmode) return;
    s.spellmode = *mode;
    fixflat(m, s);
}

void fixflat(forms::MainForm& m, forms::SharedState& s) {
    fixnotes(m, s);
    fixtranspose(m, s);
    flatkey(m, s);
    strings::doalldoline(m, s);
}

void fixnotes(forms::MainForm& m, forms::SharedState& s) {
    for (int i = 0; i < m.note.size(); ++i) respell(m.note[i], s.spellmode);
}

void fixtranspose(forms::MainForm& m, forms::SharedState& s) {
    for (int i = 0; i < m.trans1.size(); ++i) respell(m.trans1[i], s.spellmode);
}

void flatkey(forms::MainForm& m, forms::SharedState& s) {
    static constexpr std::array<const char*, 5> sharp{"C#", "D#", "F#", "G#", "A#"};
    static constexpr std::array<const char*, 5> both{"C# Db", "D# Eb", "F# Gb", "G# Ab", "A# Bb"};
    // k ties the caption tables to kBlackKeys, so their order must match; the key 12 higher is the
    // same note an octave up. For k = 1 the caption is "D# Eb" when showboth is 1, otherwise "D#"
    // passed through noteflat.
    for (std::size_t k = 0; k < theory::kBlackKeys.size(); ++k) {
        std::string caption = s.showboth == 1 ? both[k] : sharp[k];
        if (s.showboth != 1) theory::noteflat(caption, s.spellmode);
        m.key[theory::kBlackKeys[k]].Caption = caption;
        m.key[theory::kBlackKeys[k] + 12].Caption = caption;
    }
}

}  // namespace calc
