// The exit's order: every open window hidden first, the main window too, then each closed by its
// own close handling in the registry's order; windows never opened are not created for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/program.h"
#include "strings/retune_form.h"
#include "ui/recording_platform.h"

namespace program {
namespace {

TEST(Exit, HidesEveryWindowThenClosesThemInTheRegistryOrder) {
    ui::RecordingPlatform platform(std::filesystem::temp_directory_path().string());
    Program p(platform);
    p.start();
    // Opened in another order than the registry's.
    p.main().mnuchelp.click();
    p.window<strings::RetuneForm>().Visible = true;
    p.main().mnuabout.click();
    p.main().mnubhelp.click();
    p.settle();

    std::vector<std::string> closed;
    bool allHiddenFirst = true;
    for (ui::Form* f : p.forms()) {
        f->onClose = [&, f, own = std::move(f->onClose)] {
            for (ui::Form* g : p.forms()) allHiddenFirst = allHiddenFirst && !g->Visible;
            closed.push_back(f->name());
            if (own) own();
        };
    }
    p.exit();
    p.settle();

    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(allHiddenFirst);
    // The custom editor exists from start-up on, hidden.
    EXPECT_EQ(closed,
              (std::vector<std::string>{"custom", "frmAbout", "frmretune", "helpinfo", "mhelp"}));
    ASSERT_EQ(p.forms().size(), 1u);  // the discarded windows are gone
    EXPECT_FALSE(p.main().Visible);
}

}  // namespace
}  // namespace program
