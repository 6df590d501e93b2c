/*
 * Walks each paragraph's runs once, counting kept and total characters, and cuts only overlong
 * ones; a second pass would count the note as paragraph text.
 */
#include "help/long_paragraphs.h"

namespace help {

std::string shortenedNote(std::size_t leftOut) {
    return " [The rest of this paragraph, " + std::to_string(leftOut) +
           " characters, is not shown: the help file holds a paragraph too long to show.]";
}

void shortenLongParagraphs(ui::RichDocument& document, std::size_t limit) {
    for (ui::Paragraph& paragraph : document.paragraphs) {
        std::size_t kept = 0, total = 0;
        std::size_t keptRuns = 0;
        for (ui::TextRun& run : paragraph.runs) {
            const std::size_t length = ui::characterCount(run.text);
            total += length;
            // The total goes on counting for the note: at limit 10, runs of 6 and 7 keep 6 and 4,
            // leaving out 3.
            if (kept == limit) continue;
            ++keptRuns;
            if (kept + length > limit) {
                run.text.resize(ui::utf8Prefix(run.text, limit - kept));
                kept = limit;
            } else {
                kept += length;
            }
        }
        if (total <= limit) continue;
        paragraph.runs.resize(keptRuns);
        // With a limit of 0 no run is kept, and back() would be undefined.
        ui::TextFormat format = keptRuns > 0 ? paragraph.runs.back().format : ui::TextFormat{};
        format.italic = true;
        paragraph.runs.push_back({shortenedNote(total - limit), std::move(format)});
    }
}

}  // namespace help
