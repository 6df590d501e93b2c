// Every item of the main menu runs something when chosen: menu titles and separators aside, an
// item without a handler is a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "program/program.h"
#include "ui/recording_platform.h"

namespace program {
namespace {

void collect(const ui::MenuItem& item, std::vector<const ui::MenuItem*>& leaves) {
    if (item.items.empty()) {
        if (!item.isSeparator()) leaves.push_back(&item);
        return;
    }
    for (const ui::MenuItem* child : item.items) collect(*child, leaves);
}

TEST(MainMenu, EveryItemHasAHandler) {
    ui::RecordingPlatform platform(std::filesystem::temp_directory_path().string());
    Program p(platform);
    std::vector<const ui::MenuItem*> leaves;
    for (const ui::MenuItem* title : p.main().menuBar()) collect(*title, leaves);
    // The commands of the six menus by name: the main window disables an item it finds without
    // a handler, so a handler that goes missing must show here as a named item that fails.
    const std::string_view commands[] = {
        "mnuload",  "mnusave",       "mnuexit",        "mnucustom",    "mnuarrange",
        "mnutips",  "mnusharp",      "mnuflat",        "mnumix1",      "mnumix2",
        "mnuauto",  "mnuboth",       "mnusnap",        "mnuviewprint", "mnuguitar",
        "mnupiano", "mnuphotoclear", "mnuprintchord",  "mnuplaychord", "mnuplayturn",
        "mnustrum", "mnumidioff",    "mnumidivirtual", "mnusoundfont", "mnubhelp",
        "mnuchelp", "mnuabout"};
    for (std::string_view name : commands) {
        auto found = std::find_if(leaves.begin(), leaves.end(), [name](const ui::MenuItem* item) {
            return item->name() == name;
        });
        ASSERT_NE(found, leaves.end()) << name << ": not in the menus";
        EXPECT_TRUE((*found)->Enabled) << name << " \"" << (*found)->Caption << "\": disabled";
        EXPECT_TRUE(static_cast<bool>((*found)->onClick))
            << name << " \"" << (*found)->Caption << "\": no handler";
    }
    // Whatever else is shown and enabled runs something too; a hidden MIDI port slot or the
    // disabled "No MIDI input found" is no command.
    for (const ui::MenuItem* item : leaves) {
        if (!item->Visible || !item->Enabled) continue;
        EXPECT_TRUE(static_cast<bool>(item->onClick))
            << item->name() << " \"" << item->Caption << "\": no handler";
    }
}

}  // namespace
}  // namespace program
