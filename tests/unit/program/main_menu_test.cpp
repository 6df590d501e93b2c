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
    // The 21 items of the five menus and those of the Sound menu; a hidden MIDI port slot or
    // the disabled "No MIDI input found" is no command.
    ASSERT_GE(leaves.size(), 21u);
    for (const ui::MenuItem* item : leaves) {
        if (!item->Visible || !item->Enabled) continue;
        EXPECT_TRUE(static_cast<bool>(item->onClick))
            << item->name() << " \"" << item->Caption << "\": no handler";
    }
}

}  // namespace
}  // namespace program
