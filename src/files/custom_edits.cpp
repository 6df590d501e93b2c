#include "files/custom_edits.h"

#include "files/custom_editor.h"
#include "theory/note_codes.h"
#include "theory/note_names.h"

namespace files {

namespace {

// True when the click may take its effect: nothing is locked, or the user agreed to edit.
bool mayEdit(forms::SharedState& s, ui::Platform& platform) {
    if (s.editlock != 1) return true;
    if (!ui::askYesNo(platform,
                      "Wish to Edit Existing Data here?\nThat will eliminate the old entry"))
        return false;
    s.editlock = 0;
    return true;
}

// Sets controls back to the record on show; their clicks, raised again, must not ask again.
template <class Restore>
void undo(CustomForm& f, Restore restore) {
    f.undoing = true;
    restore();
    f.undoing = false;
}

}  // namespace

void txtname_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    if (s.editlock == 1) {
        // Yes only unlocks: the box keeps its text.
        mayEdit(s, platform);
        return;
    }
    f.txtname.setText(s.customnames[static_cast<std::size_t>(slotNumber(f))]);
}

void chkleft_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    if (f.undoing || mayEdit(s, platform)) return;
    undo(f, [&f] { f.chkleft.setValue(f.shown[0] != '0' ? 1 : 0); });
}

void Option2_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform) {
    if (!f.undoing && !mayEdit(s, platform)) undo(f, [&f] { optionset(f, f.shown[1]); });
    boxvisible(f);
}

void cmdret_Click(CustomForm& f, forms::SharedState& s, int index) {
    s.selectednote = static_cast<std::uint8_t>(index - 1);
    f.txtnote[6].setText(std::string(theory::sharpName(s.selectednote)));
}

void txtnote_Click(CustomForm& f, forms::SharedState& s, ui::Platform& platform, int k) {
    if (!mayEdit(s, platform)) {
        if (k < 6)
            f.txtnote[k].setText(
                theory::getnotename(f.shown[static_cast<std::size_t>(2 + k)], s.spellmode));
        return;
    }
    if (k == 6) return;
    if (s.selectednote < 13)
        f.txtnote[k].setText(f.txtnote[6].text());
    else
        ui::showCritical(platform, "Please press a gray note button first");
}

}  // namespace files
