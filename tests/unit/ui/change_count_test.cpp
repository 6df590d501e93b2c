// What the binding relies on to pass over unchanged controls: every change of what a control shows
// grows its count, and nothing else does.
#include <gtest/gtest.h>

#include <functional>

#include "ui/controls.h"

namespace {

// One change to a control and whether its count must move. The steps share one box, so each starts
// from what the earlier ones left.
struct Case {
    const char* name;
    std::function<void(ui::Control&)> step;
    bool counts;
};

TEST(ChangeCount, GrowsWithWhatTheControlShows) {
    // The cast is valid because the only control handed to the steps is the TextBox below.
    auto text = [](ui::Control& c) -> ui::TextBox& { return static_cast<ui::TextBox&>(c); };
    const Case cases[] = {
        {"same colour again", [&](ui::Control& c) { text(c).BackColor = 0xFFFFFF; }, false},
        {"new colour", [&](ui::Control& c) { text(c).BackColor = 0xC0C0C0; }, true},
        {"same text again", [&](ui::Control& c) { text(c).setText("C"); }, false},
        {"new text", [&](ui::Control& c) { text(c).setText("E"); }, true},
        {"font of the box", [&](ui::Control& c) { text(c).Font.FontBold = true; }, true},
        {"tip", [](ui::Control& c) { c.ToolTipText = "a tip"; }, true},
        {"tip cleared", [](ui::Control& c) { c.ToolTipText.clear(); }, true},
        {"place", [](ui::Control& c) { c.Left += 15; }, true},
        {"same place", [](ui::Control& c) { c.Top = c.Top.get(); }, false},
        {"hidden", [](ui::Control& c) { c.Visible = false; }, true},
        {"a copy of the font changed",
         [&](ui::Control& c) {
             // The copy must be detached from the box's count: setting a size on it changes
             // nothing the box shows.
             ui::FontProps copy = text(c).Font;
             copy.FontSize = 24;
         },
         false},
    };
    // The colour and text set here are what the two "again" rows repeat, so those assignments find
    // the same value already in place.
    ui::TextBox box("Text1", 0);
    box.BackColor = 0xFFFFFF;
    box.setText("C");
    for (const Case& row : cases) {
        // Taken afresh for each row, so a change counted earlier cannot hide a step that fails to
        // count.
        const ui::ChangeCount before = box.changes();
        row.step(box);
        EXPECT_EQ(box.changes() != before, row.counts) << row.name;
    }
}

TEST(ChangeCount, ListsAndChoicesCountTheirChanges) {
    ui::ComboBox combo("cbotuning");
    ui::ChangeCount seen = combo.changes();
    // Compares with the count at the previous call and then moves the mark, so each call answers
    // only for what happened since the last one.
    auto changed = [&] {
        const bool grew = combo.changes() != seen;
        seen = combo.changes();
        return grew;
    };
    combo.addItem("Standard");
    EXPECT_TRUE(changed());
    combo.setListIndex(0);
    EXPECT_TRUE(changed());
    // Choosing index 0 already made "Standard" the text, so setting it again must not count.
    combo.setText("Standard");
    EXPECT_FALSE(changed());
    combo.clear();
    EXPECT_TRUE(changed());

    ui::OptionButton option("optsharp");
    const ui::ChangeCount unselected = option.changes();
    option.setValue(true);
    EXPECT_NE(option.changes(), unselected);
    const ui::ChangeCount selected = option.changes();
    option.setValue(true);
    EXPECT_EQ(option.changes(), selected);
}

}  // namespace
