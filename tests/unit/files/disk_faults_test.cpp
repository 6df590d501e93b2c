// Saving the data file on a real disk that refuses it: a read-only file system, and a process
// killed while it saves, again and again. The file is always the old one or the new one whole,
// and no temporary file outlives the next start.
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "files/custom_file.h"
#include "files/data_file.h"
#include "files/data_file_messages.h"
#include "program/program.h"
#include "ui/disk.h"
#include "ui/recording_platform.h"

namespace {

namespace fs = std::filesystem;

std::string table(const char* family) {
    std::string t = std::string("Harmovel:") + family + ";00 72 4 801 3 6000 0;";
    for (int i = 0; i < 51; ++i) t += "Tuning number " + std::to_string(i) + ";03292692;";
    return t + "\r\n";
}

class DiskFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "harmovel-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ + "/harmovel.txt";
    }
    void TearDown() override {
        if (mounted_) ::umount(dir_.c_str());
        fs::remove_all(dir_);
    }

    std::string dir_, file_;
    bool mounted_ = false;
};

TEST_F(DiskFaults, AReadOnlyFileSystemKeepsTheOldFileAndTheExitSaysSo) {
    // Permission bits do not stop root: a file system mounted read-only does.
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted_ = true;
    const std::string old = table("       GUITAR");
    ASSERT_TRUE(ui::disk::replace(file_, old));
    ASSERT_EQ(::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);

    ui::RecordingPlatform platform(dir_);
    program::Program program(platform);
    program.start();
    program.main().cbotype.setText("         BASS");
    program.exit();
    EXPECT_EQ(ui::disk::read(file_), old);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, files::readOnlyFileMessage("Read-only file system"));
}

TEST_F(DiskFaults, AProcessKilledWhileSavingLeavesOneWholeFile) {
    const std::string guitar = table("       GUITAR"), bass = table("         BASS");
    ASSERT_TRUE(ui::disk::replace(file_, guitar));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delay(0, 3000);  // microseconds
    int sawBass = 0, leftovers = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the two families in turn until it is killed; says when the first is saved.
            ::close(ready[0]);
            ui::RecordingPlatform platform(dir_);
            program::Program program(platform);
            program.start();
            for (bool b = true;; b = !b) {
                program.main().cbotype.setText(b ? "         BASS" : "       GUITAR");
                files::savecustom(program.main(), program.state, platform);
                if (ready[1] >= 0 && ::write(ready[1], "s", 1) == 1) {
                    ::close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        ::close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto text = ui::disk::read(file_);
        ASSERT_TRUE(text == guitar || text == bass)
            << "round " << round << ": " << text.value_or("(none)");
        sawBass += text == bass;
        leftovers += std::distance(fs::directory_iterator(dir_), {}) > 1;
        {
            ui::RecordingPlatform platform(dir_);
            program::Program next(platform);
            next.start();
        }
        for (const auto& entry : fs::directory_iterator(dir_))
            ASSERT_EQ(entry.path().filename(), "harmovel.txt") << "round " << round;
    }
    // How many kills fell between the temporary file's making and its rename.
    RecordProperty("temporaries_removed", leftovers);
    // The kills fell at different points of the saving.
    EXPECT_GT(sawBass, 0);
    EXPECT_LT(sawBass, 200);
}

}  // namespace
