// A paragraph too long to lay out is shown shortened, with a note; others stay as they are.
#include "help/long_paragraphs.h"

#include <gtest/gtest.h>

#include "help/rtf_reader.h"

namespace help {
namespace {

TEST(LongParagraphs, OnlyParagraphsBeyondTheLimitAreShortened) {
    ui::TextFormat bold;
    bold.bold = true;
    ui::RichDocument doc;
    doc.paragraphs = {
        {{{"short", {}}}},
        {{{"ab", {}},
          {"c\xE2\x82\xAC"
           "de",
           bold},
          {"fgh", {}}}},  // "abc€defgh"
        {{{"exact!", {}}}},
    };
    shortenLongParagraphs(doc, 6);
    EXPECT_EQ(doc.plainText(),
              "short\nabc\x1A"
              "de" +
                  shortenedNote(3) + "\nexact!");
    const auto& runs = doc.paragraphs[1].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text,
              "c\xE2\x82\xAC"
              "de");
    EXPECT_TRUE(runs[2].format.bold);  // the note in the format the text stopped in, italic
    EXPECT_TRUE(runs[2].format.italic);
}

TEST(LongParagraphs, AMillionTabsInOneParagraph) {
    std::string rtf = "{\\rtf1 Start ";
    for (int i = 0; i < 1'000'000; ++i) rtf += "\\tab ";
    rtf += "end\\par after}";
    ui::RichDocument doc = readRtf(rtf);
    shortenLongParagraphs(doc);
    const std::string text = doc.plainText();
    const std::string note = shortenedNote(1'000'009 - kMaxParagraphCharacters);
    EXPECT_EQ(text.substr(0, 6), "Start ");
    EXPECT_EQ(text.substr(kMaxParagraphCharacters), note + "\nafter");
}

}  // namespace
}  // namespace help
