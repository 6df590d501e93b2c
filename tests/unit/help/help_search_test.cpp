#include "help/help_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_topics.h"
#include "help/rtf_reader.h"

namespace help {
namespace {

// A small help document that a wrong character count in the reader would shift: a hex escape, a
// \u character with its fallback, a skipped destination, a picture, a tab and a line break.
constexpr std::string_view kHelpRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue160;}\n"
    "{\\*\\generator Hand made;}\n"
    "{\\fs32\\b\\cf1 GENERAL USAGE OPTIONS}\\par\n"
    "Caf\\'e9 chord{\\pict\\pngblip 89504e47} CHORDS\\par\n"
    "{\\b Flats, or Mostly Flats (option)}\\par\n"
    "\\u252?ber Chord x\\par\n"
    "{\\b Sharps, or Mostly Sharps (option)}\\par\n"
    "a chord\\tab b\\par\n"
    "{\\b\\ul GUITAR AND STRINGED INSTRUMENT OPTIONS}\\line end x}";

// Character positions below are indexes into this text plus one.
constexpr std::string_view kHelpText =
    "GENERAL USAGE OPTIONS\n"            // 0
    "Caf\xE9 chord CHORDS\n"             // 22: chord 27, CHORDS 33
    "Flats, or Mostly Flats (option)\n"  // 40
    "\xFC"
    "ber Chord x\n"                             // 72: Chord 77, x 83
    "Sharps, or Mostly Sharps (option)\n"       // 85
    "a chord\tb\n"                              // 119: chord 121
    "GUITAR AND STRINGED INSTRUMENT OPTIONS\n"  // 129
    "end x";                                    // 168: x 172, the last character

class HelpSearchTest : public ::testing::Test {
  protected:
    const std::string text = readRtf(kHelpRtf).plainText();
    HelpSearch search;
};

TEST_F(HelpSearchTest, TheReaderGivesTheExpectedPlainText) {
    EXPECT_EQ(text, kHelpText);
}

TEST_F(HelpSearchTest, TopicsJumpToTheirHeadingsFromTheSecondCharacter) {
    struct Row {
        const char* caption;
        std::int32_t caret;
    };
    // In this order, so a search from the previous match would miss the earlier Flats heading.
    const Row rows[] = {
        {"Sharps option", 86},          {"Flats option", 41},
        {"Options - Guitar", 130},      {"Options - String Instruments", 130},
        {"Options - General Usage", 0},  // the heading on the very first character
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(itemsearch(text, row.caption, search), row.caret);
        EXPECT_EQ(search.searchpos, row.caret);
    }
}

TEST_F(HelpSearchTest, AnUnknownCaptionChangesNothing) {
    search = {41, "chord"};
    for (const char* caption : {"sharps option", "Sharps option ", "", "Topic"}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(itemsearch(text, caption, search), std::nullopt);
        EXPECT_EQ(search.searchpos, 41);
        EXPECT_EQ(search.searchtext, "chord");
    }
}

TEST_F(HelpSearchTest, FindVisitsEveryOccurrenceInAnyCaseAndWraps) {
    std::vector<std::int32_t> carets;
    for (int press = 0; press < 6; ++press) carets.push_back(*findcommand(text, "chord", search));
    EXPECT_EQ(carets, (std::vector<std::int32_t>{28, 34, 78, 122, 28, 34}));
    search = {};
    EXPECT_EQ(findcommand(text, "CHORD", search), 28);
}

TEST_F(HelpSearchTest, FindAfterATopicJumpContinuesAfterItsHeading) {
    itemsearch(text, "Sharps option", search);
    EXPECT_EQ(findcommand(text, "chord", search), 122);
    EXPECT_EQ(findcommand(text, "chord", search), 28);
}

TEST_F(HelpSearchTest, AnEmptyFindBoxDoesNothing) {
    itemsearch(text, "Flats option", search);
    EXPECT_EQ(findcommand(text, "", search), std::nullopt);
    EXPECT_EQ(search.searchpos, 41);
    EXPECT_EQ(search.searchtext, "Flats, or Mostly Flats (option)");
}

TEST_F(HelpSearchTest, AMatchOnTheLastCharacterStartsAgainAtOnce) {
    EXPECT_EQ(findcommand(text, "x", search), 84);
    // The next match is the last character: it marks the end and Find shows the first instead.
    EXPECT_EQ(findcommand(text, "x", search), 84);
    EXPECT_EQ(search.searchtext, "x");
    EXPECT_EQ(findcommand(text, "x", search), 84);

    search = {84, "x"};
    EXPECT_EQ(locate(text, search), 173);
    EXPECT_EQ(search.searchtext, kEndMarker);
}

TEST_F(HelpSearchTest, TextNotPresentPutsTheCaretAtTheStart) {
    itemsearch(text, "Sharps option", search);
    EXPECT_EQ(findcommand(text, "banjo", search), 0);
    EXPECT_EQ(search.searchpos, 0);
}

TEST(HelpSearch, AnEmptyHelpTextFindsNothing) {
    HelpSearch search;
    EXPECT_EQ(itemsearch("", "Sharps option", search), 0);
    EXPECT_EQ(findcommand("", "chord", search), 0);
    EXPECT_EQ(findcommand("", "chord", search), 0);
}

TEST(HelpSearch, CaseFoldsAccentedLetters) {
    HelpSearch search{0, "CAF\xC9"};
    EXPECT_EQ(locate("un caf\xE9", search), 4);
    search = {0, "\xF7"};  // the division sign is no small letter of the multiplication sign
    EXPECT_EQ(locate("a\xD7", search), 0);
}

}  // namespace
}  // namespace help
