/*
 * Checks which event each control raises when its value is set from code, so that handlers run
 * when expected: new text raises onChange, while choosing a list entry or clicking a box raises
 * onClick.
 */
#include "ui/controls.h"

#include <gtest/gtest.h>

namespace {

TEST(TextBox, ChangeRaisedOnlyWhenTextDiffers) {
    ui::TextBox box("note", 0);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("C");
    box.setText("C");
    box.setText(" ");
    EXPECT_EQ(changes, 2);
}

TEST(ComboBox, ListIndexRaisesClickAndTakesText) {
    ui::ComboBox combo("cbopreset");
    combo.addItem("0 normal - open");
    combo.addItem("show all notes");
    int clicks = 0, changes = 0;
    combo.onClick = [&] { ++clicks; };
    combo.onChange = [&] { ++changes; };
    combo.setListIndex(1);
    EXPECT_EQ(combo.text(), "show all notes");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    combo.setText("pull down menu --- >");
    EXPECT_EQ(combo.listIndex(), -1);
    // Text equal to an entry selects that entry, yet raises no click.
    combo.setText("0 normal - open");
    EXPECT_EQ(combo.listIndex(), 0);
    // Both changes come from setText; setting the index changed the text without raising onChange.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 1);
}

TEST(CheckBox, ClickTogglesAndRaisesClick) {
    ui::CheckBox check("chkone");
    int clicks = 0;
    check.onClick = [&] { ++clicks; };
    check.click();
    check.click();
    check.setValue(0);
    EXPECT_EQ(check.value(), 0);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
