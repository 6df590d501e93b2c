/*
 * Shows the custom table's names in numbered boxes and lets a drop exchange two records.
 * initdata() compacts the shared table first, and box i then stands for slot i. A drop swaps both
 * the records and the box texts and sets customdirty, without which endform() does nothing.
 */
#include "files/arrange.h"

#include <string>
#include <utility>

#include "files/custom_table.h"
#include "strings/tunings.h"

namespace files {

void initdata(ArrangeForm& f, forms::SharedState& s, ui::Platform& platform) {
    const ui::ScreenSize screen = platform.screen();
    f.centre(screen.width, screen.height);
    datablankelim(s.customnames, s.customdata);
    for (int i = 0; i < kCustomSlots; ++i) {
        const std::string& name = s.customnames[static_cast<std::size_t>(i)];
        f.lblx[i].Caption = std::to_string(i);
        f.txtx[i].setText(name);
        // Only a shown box is dragged or dropped onto, so a name never moves into an empty slot.
        f.txtx[i].Visible = !name.empty();
    }
}

void txtx_DragDrop(ArrangeForm& f, forms::SharedState& s, int target, const ui::Control& source) {
    const int from = source.index();
    // A control of another array could have the same index, so the address must match too.
    if (from < 0 || from >= kCustomSlots || &source != &f.txtx[from]) return;
    if (!source.Visible || !f.txtx[target].Visible) return;
    const auto i = static_cast<std::size_t>(target);
    const auto j = static_cast<std::size_t>(from);
    std::swap(s.customnames[i], s.customnames[j]);
    // A record's name and data share one index, so they must move together.
    std::swap(s.customdata[i], s.customdata[j]);
    f.txtx[target].setText(s.customnames[i]);
    f.txtx[from].setText(s.customnames[j]);
    s.customdirty = 1;
}

void endform(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    if (s.customdirty != 1) return;
    strings::presets(m, s);
    strings::gettuning(m, s, platform);
}

}  // namespace files
