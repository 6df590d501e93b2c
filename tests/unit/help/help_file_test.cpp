// Where the viewer finds its help file: the start-up directory, then each data directory of the
// platform in order.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>

#include "help/help_viewer.h"
#include "ui/recording_platform.h"

namespace help {
namespace {

namespace fs = std::filesystem;

// Replaces only the list of data directories, so each case decides where the lookup may go;
// everything else comes from RecordingPlatform.
class DataDirsPlatform : public ui::RecordingPlatform {
  public:
    using RecordingPlatform::RecordingPlatform;
    std::vector<std::string> dataDirectories() const override { return dirs; }
    std::vector<std::string> dirs;
};

struct LookupCase {
    const char* name;
    std::vector<const char*> holding;  // the directories that have a help file
    const char* found;                 // empty: none
};

TEST(HelpFilePath, StartDirectoryThenDataDirectoriesInOrder) {
    const LookupCase cases[] = {
        {"start_directory_first", {"start", "installed", "beside"}, "start"},
        {"installed_before_beside", {"installed", "beside"}, "installed"},
        {"beside_the_program_last", {"beside"}, "beside"},
        {"nowhere", {}, ""},
    };
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string;
    // afterwards it holds the real directory name.
    std::string pattern = (fs::temp_directory_path() / "harmovel_help_file_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties all three directories before each case; otherwise the file written to "start" by
        // the first case would be found by every later one.
        for (const char* d : {"start", "installed", "beside"}) fs::remove_all(root / d);
        for (const char* d : {"start", "installed", "beside"}) fs::create_directories(root / d);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the lookup runs.
        for (const char* d : c.holding) std::ofstream(root / d / kHelpFileName) << "{\\rtf1 x}";
        DataDirsPlatform platform((root / "start").string());
        platform.dirs = {(root / "installed").string(), (root / "beside").string()};
        const std::string found = helpFilePath(platform, (root / "start").string());
        // An empty expected name has the terminating zero as its first character, which selects
        // the empty path that stands for no help file.
        EXPECT_EQ(found, *c.found ? (root / c.found / kHelpFileName).string() : "");
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace help
