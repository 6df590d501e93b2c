// Where the program looks for a SoundFont: the user's folders before Debian's, .sf2 and .sf3.
#include "devices/soundfonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(SoundFonts, TheUsersFoldersComeFirst) {
    struct Row {
        const char* name;
        const char* home;
        const char* dataHome;
        std::vector<std::string> folders;
    };
    // An empty data folder stands for .local/share under the home. When one is given, the home
    // still adds its own sf2 folder after it; with neither, the list is empty.
    const Row rows[] = {
        {"the default data folder",
         "/home/ann",
         "",
         {"/home/ann/.local/share/sounds", "/home/ann/.local/share/sounds/sf2",
          "/home/ann/.local/share/sounds/sf3"}},
        {"a data folder of one's own",
         "/home/ann",
         "/data",
         {"/data/sounds", "/data/sounds/sf2", "/data/sounds/sf3",
          "/home/ann/.local/share/sounds/sf2"}},
        {"no home", "", "", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(devices::soundFontFolders(row.home, row.dataHome), row.folders) << row.name;
}

TEST(SoundFonts, AnSf3OfTheUsersOwnIsFoundBeforeTheSystemsAndInOrderOfName) {
    // mkdtemp writes the real name over the X's, so this must be a writable array; it then serves
    // as the data folder.
    char pattern[] = "/tmp/harmovel-fonts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir(pattern);
    std::filesystem::create_directories(dir / "sounds");
    // The files are empty, so the choice rests on their names. b is made before a, so order of
    // making and order of name differ.
    for (const char* name : {"b.sf3", "a.sf3", "notes.txt"}) std::ofstream(dir / "sounds" / name);
    const char* old = std::getenv("XDG_DATA_HOME");
    // setenv may invalidate the string that getenv points to, so the old value is copied first.
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", pattern, 1);
    const std::optional<std::string> found = devices::findSoundFont();
    if (old != nullptr)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(found, (dir / "sounds" / "a.sf3").string());
}

}  // namespace
