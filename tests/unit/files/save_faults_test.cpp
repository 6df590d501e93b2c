// Saving the data file at exit and a settings file through the dialog, over an in-memory store
// that fails as a full disk, a failed write or a failed rename would: the old file stays whole
// and the user is told.
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "files/data_file.h"
#include "program/program.h"
#include "ui/file_store.h"
#include "ui/recording_platform.h"

namespace {

const std::string kDir = "/start";
const std::string kDataFile = kDir + "/harmovel.txt";
const std::string kOld = "Harmovel:       GUITAR;00 72 4 801 3 6000 0;Open D;03292692;\r\n";

// One way for a save to fail, with the error number the user should see. The exit test ignores the
// number, because its message is a fixed text.
struct Fault {
    const char* name;
    std::function<void(ui::MemoryFiles&)> set;
    int number;
};

// The old file has 62 bytes, so a capacity of 70 leaves 8 to spare, too few for a second copy
// beside it.
const Fault kFaults[] = {
    {"full disk", [](ui::MemoryFiles& f) { f.capacity = kOld.size() + 8; }, ENOSPC},
    {"failed write", [](ui::MemoryFiles& f) { f.failWrite = true; }, EIO},
    {"failed rename", [](ui::MemoryFiles& f) { f.failRename = true; }, EACCES},
};

// The members are declared in the order they depend on each other: the program refers to the
// platform, so it is built after it and destroyed before it.
class SaveFaults : public ::testing::Test {
  protected:
    SaveFaults() : platform(kDir) {
        store.files[kDataFile] = kOld;
        platform.useFiles(store);
    }
    // Starting is left to the tests, so they can add files to the store first.
    void start() {
        program.start();
        program.settle();
    }

    ui::MemoryFiles store;
    ui::RecordingPlatform platform;
    program::Program program{platform};
};

TEST_F(SaveFaults, ExitKeepsTheOldDataFileAndSaysSo) {
    // Each fault gets its own store, platform and program, so messages and changes from one round
    // cannot reach the next.
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        ui::MemoryFiles files;
        files.files[kDataFile] = kOld;
        ui::RecordingPlatform p(kDir);
        p.useFiles(files);
        program::Program prog(p);
        prog.start();
        prog.main().cbotype.setText("         BASS");  // a change the file must keep
        // The fault is set only after the start, so the old file loads normally and just the
        // saving fails.
        fault.set(files);
        prog.exit();
        // If the file had vanished, at() would throw, so a lost file fails the test as well as a
        // changed one.
        EXPECT_EQ(files.files.at(kDataFile), kOld);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, files::kSaveFailure);
        EXPECT_EQ(p.messages[0].icon, ui::MessageIcon::Critical);
    }
}

TEST_F(SaveFaults, SavingASettingsFileKeepsTheOldOneAndShowsTheSystemsError) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        ui::MemoryFiles files;
        files.files[kDataFile] = kOld;
        files.files[kDir + "/mine.txt"] = "mine\r\n";
        ui::RecordingPlatform p(kDir);
        p.useFiles(files);
        program::Program prog(p);
        prog.start();
        fault.set(files);
        // The replies are queued before the click, because the dialog and the overwrite question
        // take them while the click is handled.
        p.files.push_back("mine.txt");
        p.answers.push_back(true);
        prog.main().mnusave.click();
        EXPECT_EQ(files.files.at(kDir + "/mine.txt"), "mine\r\n");
        // The question counts as a message too, so the error is the second one.
        ASSERT_EQ(p.messages.size(), 2u);
        EXPECT_EQ(p.messages[0].text, "Overwrite existing file?");
        EXPECT_EQ(p.messages[1].text,
                  "error # " + std::to_string(fault.number) + ", " + std::strerror(fault.number));
        EXPECT_EQ(p.messages[1].title, "Print Routine, Run Error");
        EXPECT_EQ(p.messages[1].icon, ui::MessageIcon::None);
    }
}

TEST_F(SaveFaults, TheDialogsOfferTheirFiltersAndPreselectTheirEntry) {
    start();
    // An empty reply stands for a cancelled dialog. One is queued for each click, and nothing is
    // loaded or saved.
    platform.files.push_back(std::nullopt);
    platform.files.push_back(std::nullopt);
    program.main().mnuload.click();
    program.main().mnusave.click();
    ASSERT_EQ(platform.dialogs.size(), 2u);
    using Filters = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(platform.dialogs[0].filters,
              (Filters{{"All Files (*.*)", "*.*"}, {"Text Files(*.txt)", "*.txt"}}));
    // The index counts from 0, so loading starts on the text filter although "All Files" is listed
    // first.
    EXPECT_EQ(platform.dialogs[0].selectedFilter, 1);
    EXPECT_EQ(platform.dialogs[1].filters, (Filters{{"Text Files (*.txt)", "*.txt"}}));
    EXPECT_EQ(platform.dialogs[1].selectedFilter, 0);
}

TEST_F(SaveFaults, AFileTooLargeForUsIsRefusedUnread) {
    // One byte over the limit is enough to be refused.
    store.files[kDir + "/huge.txt"] = std::string(files::kMaxFileBytes + 1, 'x');
    start();
    platform.files.push_back("huge.txt");
    program.main().mnuload.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "error # " + std::to_string(EFBIG) + ", " + std::strerror(EFBIG));
    EXPECT_EQ(platform.messages[0].title, "Open File, Load Error");
    // No part of the refused file may reach the page.
    EXPECT_TRUE(program.state.camera.pagetext.empty());
}

}  // namespace
