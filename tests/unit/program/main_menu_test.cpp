// Every item of the main menu runs something when chosen: menu titles and separators aside, an
// item without a handler is a fault, unless its window is still listed as pending here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "program/program.h"
#include "ui/recording_platform.h"

namespace program {
namespace {

// Items whose windows and procedures are being built elsewhere; remove each as it is wired.
constexpr std::array<std::string_view, 10> kPending{
    "mnuload",      "mnusave",   "mnucustom", "mnuarrange",    "mnusnap",
    "mnuviewprint", "mnuguitar", "mnupiano",  "mnuphotoclear", "mnuprintchord"};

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
    ASSERT_EQ(leaves.size(), 21u);
    for (const ui::MenuItem* item : leaves) {
        const bool pending =
            std::find(kPending.begin(), kPending.end(), item->name()) != kPending.end();
        EXPECT_EQ(static_cast<bool>(item->onClick), !pending)
            << item->name() << " \"" << item->Caption << "\""
            << (pending ? ": wired now, take it off the pending list" : ": no handler");
    }
}

}  // namespace
}  // namespace program
