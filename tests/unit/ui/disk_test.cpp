/*
 * Exercises file reading, replacing, copying and the clearing of leftover temporaries on a real
 * directory. The main rule is that a replace either puts the complete new bytes in place or leaves
 * the old file as it was, with no temporary file remaining. Each test works in its own fresh
 * directory, where counting the entries reveals strays.
 */
#include "ui/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class DiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "harmovel-disk-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so pattern holds the real directory name
        // only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The file system must be unmounted first, as a directory in use as a mount point cannot
        // be removed.
        if (mounted_) ::umount(dir_.c_str());
        fs::remove_all(dir_);
    }
    std::string path(const char* name) const { return (fs::path(dir_) / name).string(); }
    // Counts direct entries of any kind, not those inside subfolders.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    std::string dir_;
    bool mounted_ = false;
};

TEST_F(DiskTest, ReplaceWritesExactBytesAndKeepsPermissions) {
    const std::string file = path("harmovel.txt");
    ASSERT_TRUE(ui::disk::replace(file, std::string("old\r\n")));
    ::chmod(file.c_str(), 0640);
    // The byte E9 alone is not valid UTF-8 and the line ends in CR LF, so any text conversion on
    // the way would show.
    const std::string latin1 = "caf\xE9;\r\n";
    ASSERT_TRUE(ui::disk::replace(file, latin1));
    EXPECT_EQ(ui::disk::read(file), latin1);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask leaves out the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(DiskTest, ReadOfMissingFileOrFolderGivesNothing) {
    EXPECT_FALSE(ui::disk::read(path("missing.txt")));
    // A folder is neither read nor reported as existing, although the path is there.
    EXPECT_FALSE(ui::disk::read(dir_));
    EXPECT_FALSE(ui::disk::exists(dir_));
}

TEST_F(DiskTest, FailedWriteOnFullDiskLeavesOldFile) {
    // A small file system of our own, filled up; needs the right to mount.
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted_ = true;
    const std::string file = path("harmovel.txt");
    ASSERT_TRUE(ui::disk::replace(file, "old contents\r\n"));
    {
        // The inner block closes the stream before the replaces are tried, so nothing of the
        // filler is still waiting to be written.
        std::ofstream filler(path("filler"), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    // Both a write of two 4096-byte blocks and one of five bytes must report failure, since the
    // filler has left no room even for a small file.
    EXPECT_FALSE(ui::disk::replace(file, std::string(8192, 'n')));
    EXPECT_FALSE(ui::disk::replace(file, "small"));
    EXPECT_EQ(ui::disk::read(file), "old contents\r\n");
    EXPECT_EQ(entries(), 2u);  // the data file and the filler, no temporary file
}

// Names that extend the data file's name are candidates for removal, but a lock, a folder or a
// symbolic link each keeps its entry.
TEST_F(DiskTest, TemporariesAreRemovedOnlyWhenNoSaveHoldsThemAndOnlyAsRegularFiles) {
    const std::string file = path("harmovel.txt");
    ASSERT_TRUE(ui::disk::replace(file, "data\r\n"));
    for (const char* name : {"harmovel.txt.held00", "harmovel.txt.free00"})
        ASSERT_TRUE(ui::disk::replace(path(name), "partial"));
    fs::create_directory(path("harmovel.txt.folder"));
    fs::create_symlink("harmovel.txt", path("harmovel.txt.link00"));
    // A save in progress holds its temporary file locked.
    const int held = ::open(path("harmovel.txt.held00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // flock belongs to the open file description, so a lock attempt through another open of the
    // same file conflicts even within this process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ui::disk::removeTemporaries(file);
    EXPECT_FALSE(fs::exists(path("harmovel.txt.free00")));
    EXPECT_TRUE(fs::exists(path("harmovel.txt.held00")));
    EXPECT_TRUE(fs::is_directory(path("harmovel.txt.folder")));
    EXPECT_TRUE(fs::is_symlink(path("harmovel.txt.link00")));
    ::close(held);
    // Closing the descriptor released the lock, so the same file that was kept a moment ago now
    // goes.
    ui::disk::removeTemporaries(file);
    EXPECT_FALSE(fs::exists(path("harmovel.txt.held00")));
    EXPECT_EQ(ui::disk::read(file), "data\r\n");
}

TEST_F(DiskTest, CopyKeepsEveryByteAndLetsItsOwnerReplaceIt) {
    const std::string file = path("harmovel.txt"), copy = path("harmovel.txt.bak");
    std::string bytes;
    // As 7 and 256 have no common factor, the low byte of i * 7 runs through all 256 values, zero
    // and line ends included, every 256 steps.
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
    ASSERT_TRUE(ui::disk::replace(file, bytes));
    ::chmod(file.c_str(), 0440);
    ASSERT_TRUE(ui::disk::copy(file, copy));
    ASSERT_TRUE(ui::disk::copy(file, copy));  // over the older copy
    EXPECT_EQ(ui::disk::read(copy), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(copy.c_str(), &st), 0);
    // The source is 0440, read-only even for its owner; the copy gains the owner's write bit and
    // becomes 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 2u);
}

}  // namespace
