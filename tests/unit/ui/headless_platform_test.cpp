#include "ui/headless_platform.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Nobody is there to answer: every question is No, every dialog cancelled, nothing prints; the
// files are the directory's, read and written for real.
TEST(HeadlessPlatform, AsksNobodyAndKeepsFilesInItsDirectory) {
    std::string pattern = (fs::temp_directory_path() / "harmovel-headless-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    ui::HeadlessPlatform p(pattern);

    EXPECT_FALSE(ui::askYesNo(p, "Save changes?"));
    EXPECT_EQ(p.openFile({}), std::nullopt);
    EXPECT_EQ(p.saveFile({}), std::nullopt);
    EXPECT_FALSE(p.hasPrinter());
    EXPECT_FALSE(p.print("C major", 10));
    EXPECT_FALSE(p.printPdf("page.pdf", "C major", 10));
    EXPECT_FALSE(fs::exists(fs::path(pattern) / "page.pdf"));

    EXPECT_FALSE(p.exists("harmovel.txt"));
    ASSERT_TRUE(p.writeFile("harmovel.txt", "Harmovel:\r\n"));
    EXPECT_TRUE(fs::exists(fs::path(pattern) / "harmovel.txt"));
    EXPECT_EQ(p.readFile("harmovel.txt"), "Harmovel:\r\n");
    EXPECT_EQ(p.fileLength(pattern + "/harmovel.txt"), 11u);
    fs::remove_all(pattern);
}

}  // namespace
