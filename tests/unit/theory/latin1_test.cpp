/*
 * Checks conversion between UTF-8 and Latin-1: the bytes C3 A9 become the single byte E9 and back,
 * while malformed or unrepresentable UTF-8 gives nullopt instead of a partial text.
 */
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
