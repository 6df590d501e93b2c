#include "theory/latin1.h"

#include <gtest/gtest.h>

namespace {

TEST(Latin1, ConvertsTheCharactersItHasAndRefusesOthers) {
    EXPECT_EQ(theory::utf8ToLatin1("Caf\xC3\xA9 \xC2\xB0"), "Caf\xE9 \xB0");
    EXPECT_EQ(theory::utf8ToLatin1("plain"), "plain");
    EXPECT_EQ(theory::utf8ToLatin1("\xE2\x82\xAC"), std::nullopt);  // the euro sign
    EXPECT_EQ(theory::utf8ToLatin1("\xC3"), std::nullopt);          // cut short
    EXPECT_EQ(theory::utf8ToLatin1("\xE9"), std::nullopt);          // Latin-1, not UTF-8
    EXPECT_EQ(theory::latin1ToUtf8("Caf\xE9 \xFF"), "Caf\xC3\xA9 \xC3\xBF");
}

}  // namespace

namespace {

// A path is shown in the program's text with what Latin-1 has of it; nothing of it is lost
// silently to a byte that is no UTF-8.
TEST(Latin1, ShowsAPathWithWhatLatin1HasOfIt) {
    const struct {
        const char* name;
        const char* path;
        const char* shown;
    } cases[] = {
        {"accented", "/m/M\xC3\xBAsica/canci\xC3\xB3n2.txt", "/m/M\xFAsica/canci\xF3n2.txt"},
        {"cyrillic", "/m/\xD0\xBF\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8F.txt", "/m/?????.txt"},
        {"cjk", "/\xE6\xAD\x8C/a.txt", "/?/a.txt"},
        {"emoji", "\xF0\x9F\x8E\xB8.txt", "?.txt"},
        {"not utf-8", "caf\xE9.txt", "caf\xE9.txt"},
        {"cut short", "a\xD0", "a\xD0"},
    };
    for (const auto& c : cases) EXPECT_EQ(theory::pathForDisplay(c.path), c.shown) << c.name;
}

}  // namespace
