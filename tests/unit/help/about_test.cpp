// "System Info...": the first information tool that starts ends the search; with none, the box
// says so.
#include <gtest/gtest.h>

#include "help/about.h"
#include "ui/recording_platform.h"

namespace help {
namespace {

// Refuses every start and notes the program's name, so the search has to run through its tools and
// end at the message box. The arguments are ignored.
class NoProgramsPlatform : public ui::RecordingPlatform {
  public:
    bool startProgram(const std::string& program, const std::vector<std::string>&) override {
        tried.push_back(program);
        return false;
    }
    std::vector<std::string> tried;
};

TEST(StartSysInfo, StopsAtTheFirstToolThatStarts) {
    ui::RecordingPlatform platform("/start");
    StartSysInfo(platform);
    // More than one entry would mean that the search went on after a start had succeeded.
    EXPECT_EQ(platform.started.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(StartSysInfo, WithNoToolSaysSoWithoutIconOrTitle) {
    NoProgramsPlatform platform;
    StartSysInfo(platform);
    // The number of tools is left open; at least one attempt is required.
    EXPECT_GE(platform.tried.size(), 1u);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(platform.messages[0].icon, ui::MessageIcon::None);
    EXPECT_EQ(platform.messages[0].buttons, ui::MessageButtons::Ok);
    EXPECT_EQ(platform.messages[0].title, "");
}

}  // namespace
}  // namespace help
