// Feeds arbitrary bytes to the rich-text reader, then searches the plain text it yields with the
// input's first bytes as the find text, checking that positions stay inside that text; and
// shortens its paragraphs to a few characters, checking that none stays longer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "help/help_search.h"
#include "help/long_paragraphs.h"
#include "help/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ui::RichDocument doc = help::readRtf(input);
    const std::string text = doc.plainText();

    std::size_t characters = doc.paragraphs.size() - 1;
    for (const ui::Paragraph& paragraph : doc.paragraphs) {
        for (const ui::TextRun& run : paragraph.runs) {
            if (run.text.empty()) std::abort();
            characters += ui::characterCount(run.text);
        }
    }
    if (characters != text.size() || text.size() > size) std::abort();

    ui::RichDocument shortened = doc;
    help::shortenLongParagraphs(shortened, 8);
    const std::size_t noteLength = help::shortenedNote(size).size();
    for (const ui::Paragraph& paragraph : shortened.paragraphs) {
        std::size_t length = 0;
        for (const ui::TextRun& run : paragraph.runs) length += ui::characterCount(run.text);
        if (length > 8 + noteLength) std::abort();
    }

    help::HelpSearch search;
    const std::string_view findText = input.substr(0, std::min<std::size_t>(size, 3));
    for (int press = 0; press < 4; ++press) {
        const auto caret = help::findcommand(text, findText, search);
        if (caret && (*caret < 0 || static_cast<std::size_t>(*caret) > text.size())) std::abort();
    }
    return 0;
}
