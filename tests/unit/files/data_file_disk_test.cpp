// The data file on a real disk that the start-up cannot read whole or the exit may not write:
// no read permission, a file larger than 16 MiB, a symbolic link, a read-only file and a folder
// that takes no new file. Permissions are checked without root's privileges over files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/data_file.h"
#include "files/data_file_messages.h"
#include "program/program.h"
#include "scratch_directory.h"
#include "ui/disk.h"
#include "ui/recording_platform.h"
#include "without_file_privileges.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "Harmovel:       GUITAR;00 72 4 801 3 6000 0;Open D;03292692;\r\n";
const std::string kBass = "Harmovel:         BASS;00 72 4 801 3 6000 0;Open D;03292692;\r\n";

class DataFileOnDisk : public ::testing::Test {
  protected:
    // Starts the program in `dir`, changes the family when asked, exits; the messages shown.
    std::vector<std::string> run(const std::string& dir, bool change) {
        WithoutFilePrivileges unprivileged;
        ui::RecordingPlatform platform(dir);
        program::Program program(platform);
        program.start();
        if (change) program.main().cbotype.setText("         BASS");
        program.exit();
        std::vector<std::string> texts;
        for (const ui::Message& m : platform.messages) texts.push_back(m.text);
        return texts;
    }
    static std::vector<std::string> names(const std::string& dir) {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    }

    ScratchDirectory dir;
    std::string file = dir / "harmovel.txt";
    std::string backup = dir / "harmovel.txt.bak";
};

using Messages = std::vector<std::string>;

TEST_F(DataFileOnDisk, AFileWithoutReadPermissionIsNamedAndNeverWrittenOver) {
    ASSERT_TRUE(ui::disk::replace(file, kOld));
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    if (!WithoutFilePrivileges::refuses(file, O_RDONLY))
        GTEST_SKIP() << "permissions do not hold here";
    const std::string cannot = files::unreadableMessage("Permission denied");
    EXPECT_EQ(run(dir.path(), false), Messages{cannot});
    // A change cannot be saved: no copy of the old bytes can be kept.
    EXPECT_EQ(run(dir.path(), true),
              (Messages{cannot, files::backupFailedMessage("Permission denied")}));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0u);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"harmovel.txt"});
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);  // to read it back, whoever runs the test
    EXPECT_EQ(ui::disk::read(file), kOld);
}

TEST_F(DataFileOnDisk, AFileLargerThan16MiBIsKeptAndCopiedBeforeAChangeIsWritten) {
    const std::string large = kOld + std::string(17 << 20, ' ');
    ASSERT_TRUE(ui::disk::replace(file, large));
    const std::string tooLarge = files::unreadableMessage("it is larger than 16 MiB");
    EXPECT_EQ(run(dir.path(), false), Messages{tooLarge});
    EXPECT_EQ(ui::disk::read(file), large);
    EXPECT_EQ(run(dir.path(), true), (Messages{tooLarge, files::backupKeptMessage()}));
    EXPECT_EQ(ui::disk::read(backup), large);
    EXPECT_EQ(ui::disk::read(file), "Harmovel:         BASS;00 72 4 801 3 6000 0;\r\n");
    EXPECT_EQ(names(dir.path()), (std::vector<std::string>{"harmovel.txt", "harmovel.txt.bak"}));
}

TEST_F(DataFileOnDisk, ASymbolicLinkIsWrittenThroughAndStaysALink) {
    // The target in a folder of its own, named by a relative link.
    const std::string elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    ASSERT_TRUE(ui::disk::replace(elsewhere + "/data.txt", kOld));
    fs::create_symlink("elsewhere/data.txt", file);
    EXPECT_EQ(run(dir.path(), true), Messages{});
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), "elsewhere/data.txt");
    EXPECT_EQ(ui::disk::read(elsewhere + "/data.txt"), kBass);
    // Read whole, so no copy; no temporary file left in either folder.
    EXPECT_EQ(names(dir.path()), (std::vector<std::string>{"elsewhere", "harmovel.txt"}));
    EXPECT_EQ(names(elsewhere), std::vector<std::string>{"data.txt"});
}

TEST_F(DataFileOnDisk, AReadOnlyFileIsKeptAndTheExitSaysSo) {
    ASSERT_TRUE(ui::disk::replace(file, kOld));
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    if (!WithoutFilePrivileges::refuses(file, O_WRONLY))
        GTEST_SKIP() << "permissions do not hold here";
    EXPECT_EQ(run(dir.path(), true), Messages{files::readOnlyFileMessage("Permission denied")});
    EXPECT_EQ(ui::disk::read(file), kOld);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"harmovel.txt"});
}

TEST_F(DataFileOnDisk, AFolderThatTakesNoNewFileKeepsTheWritableFileAndSaysWhy) {
    ASSERT_TRUE(ui::disk::replace(file, kOld));
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    if (!WithoutFilePrivileges::refuses(dir / "probe", O_WRONLY | O_CREAT))
        GTEST_SKIP() << "permissions do not hold here";
    EXPECT_EQ(run(dir.path(), true), Messages{files::readOnlyFolderMessage("Permission denied")});
    EXPECT_EQ(ui::disk::read(file), kOld);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"harmovel.txt"});
}

}  // namespace
