#include "ui/recording_platform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

// Questions and dialogs are answered from the scenario's queues, in order; one with nothing
// queued is answered No or Cancel and recorded as the failure the scenario reports.
TEST(RecordingPlatform, AnswersFromQueuesAndRecordsTheFirstUnanswered) {
    ui::RecordingPlatform p("/start");
    p.answers = {true};
    p.files = {std::optional<std::string>("chords.txt"), std::nullopt};

    EXPECT_TRUE(ui::askYesNo(p, "Save changes?"));
    EXPECT_EQ(p.openFile({}), "/start/chords.txt");
    EXPECT_EQ(p.saveFile({}), std::nullopt);
    EXPECT_TRUE(p.failure.empty());

    ui::showInfo(p, "a notice needs no answer");
    EXPECT_TRUE(p.failure.empty());
    EXPECT_FALSE(ui::askYesNo(p, "Overwrite?"));
    EXPECT_EQ(p.failure, "a question had no answer: \"Overwrite?\"");
    EXPECT_EQ(p.openFile({}), std::nullopt);
    EXPECT_EQ(p.failure, "a question had no answer: \"Overwrite?\"");  // the first stays
    EXPECT_EQ(p.messages.size(), 3u);
}

// A chosen name is the system's bytes from the dialog to the disk: saved, found and read back
// under exactly the name the user chose, in any script, in folders of any script.
TEST(RecordingPlatform, KeepsFileNamesInAnyScript) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "harmovel-names-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const char* names[] = {
        "canci\xC3\xB3n2.txt",                           // canción2.txt
        "\xD0\xBF\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8F.txt",  // песня.txt
        "M\xC3\xBAsica/song.txt",                        // Música/song.txt
        "\xE5\x92\x8C\xE5\xBC\xA6/\xE6\xAD\x8C.txt",     // 和弦/歌.txt
    };
    for (const char* name : names) {
        const fs::path expected =
            dir / fs::path(std::u8string(reinterpret_cast<const char8_t*>(name)));
        fs::create_directories(expected.parent_path());
        ui::RecordingPlatform p(dir.string());
        p.files = {std::optional<std::string>(name), std::optional<std::string>(name)};
        const std::optional<std::string> saved = p.saveFile({});
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(*saved, dir.string() + "/" + name) << name;
        ASSERT_TRUE(p.writeFile(*saved, "C major\r\n")) << name;
        EXPECT_TRUE(fs::is_regular_file(expected)) << name;
        const std::optional<std::string> opened = p.openFile({});
        ASSERT_TRUE(opened) << name;
        EXPECT_TRUE(p.exists(*opened)) << name;
        EXPECT_EQ(p.readFile(*opened), "C major\r\n") << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 4);
    fs::remove_all(dir);
}

TEST(RecordingPlatform, UnansweredDialogIsAFailure) {
    ui::RecordingPlatform p("/start");
    EXPECT_EQ(p.saveFile({}), std::nullopt);
    EXPECT_EQ(p.failure, "a save dialog had no result");
}

}  // namespace

namespace ui {
namespace {

// Each fault of the in-memory store fails the write with its error and leaves the old file.
TEST(MemoryFiles, AFailedWriteLeavesTheOldFileWhole) {
    const struct {
        const char* name;
        void (*fault)(MemoryFiles&);
        int error;
    } cases[] = {
        {"full disk", [](MemoryFiles& f) { f.capacity = 12; }, ENOSPC},
        {"failed write", [](MemoryFiles& f) { f.failWrite = true; }, EIO},
        {"failed rename", [](MemoryFiles& f) { f.failRename = true; }, EACCES},
    };
    for (const auto& c : cases) {
        MemoryFiles store;
        RecordingPlatform platform("/start");
        platform.useFiles(store);
        ASSERT_TRUE(platform.writeFile("harmovel.txt", "old text")) << c.name;
        c.fault(store);
        EXPECT_FALSE(platform.writeFile("harmovel.txt", "the new text")) << c.name;
        EXPECT_EQ(platform.readFile("harmovel.txt"), "old text") << c.name;
        EXPECT_EQ(platform.lastFileError().number, c.error) << c.name;
        EXPECT_FALSE(platform.lastFileError().description.empty()) << c.name;
        EXPECT_EQ(store.files.size(), 1u) << c.name;
    }
}

TEST(MemoryFiles, PathsResolveAgainstTheStartUpDirectory) {
    MemoryFiles store;
    RecordingPlatform platform("/start");
    platform.useFiles(store);
    EXPECT_FALSE(platform.exists("a.txt"));
    ASSERT_TRUE(platform.writeFile("a.txt", "x"));
    EXPECT_TRUE(platform.exists("/start/a.txt"));
    EXPECT_EQ(store.files.count("/start/a.txt"), 1u);
}

}  // namespace
}  // namespace ui
