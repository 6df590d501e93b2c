// The help document that ships with the program: every topic of the index must land on its
// heading, which stands at the start of a bold paragraph.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "help/help_search.h"
#include "help/help_topics.h"
#include "help/rtf_reader.h"
#include "ui/disk.h"

namespace help {
namespace {

std::string shippedHelpPath() {
#ifdef HARMOVEL_SOURCE_DIR
    return HARMOVEL_SOURCE_DIR "/data/helpmc.rtf";
#else
    // Until the build names the source directory, find it from this file's own path.
    return (std::filesystem::path(HARMOVEL_SOURCE_DIR) / "data/helpmc.rtf").string();
#endif
}

TEST(ShippedHelp, EveryTopicLandsOnABoldHeadingParagraph) {
    const std::optional<std::string> rtf = ui::disk::read(shippedHelpPath());
    ASSERT_TRUE(rtf) << shippedHelpPath();
    const ui::RichDocument doc = readRtf(*rtf);
    const std::string text = doc.plainText();

    std::vector<std::size_t> starts;  // where each paragraph begins in the plain text
    std::size_t offset = 0;
    for (const ui::Paragraph& paragraph : doc.paragraphs) {
        starts.push_back(offset);
        for (const ui::TextRun& run : paragraph.runs) offset += ui::characterCount(run.text);
        ++offset;
    }

    for (const HelpTopic& topic : kHelpTopics) {
        SCOPED_TRACE(std::string(topic.caption) + " -> \"" + std::string(topic.heading) + "\"");
        HelpSearch search;
        const std::optional<std::int32_t> caret = itemsearch(text, topic.caption, search);
        ASSERT_TRUE(caret);
        ASSERT_GT(*caret, 0) << "heading not found";
        const auto paragraph = std::find(starts.begin(), starts.end(), *caret - 1);
        ASSERT_NE(paragraph, starts.end()) << "found inside a paragraph, not at a heading";
        const ui::Paragraph& heading = doc.paragraphs[paragraph - starts.begin()];
        ASSERT_FALSE(heading.runs.empty());
        EXPECT_TRUE(heading.runs.front().format.bold);
        EXPECT_GT(heading.runs.front().format.pointSize, 10.0);
    }
}

}  // namespace
}  // namespace help
