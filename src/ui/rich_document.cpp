/*
 * Flattens the paragraphs into one string, measured first so that appending needn't reallocate.
 */
#include "ui/rich_document.h"

namespace ui {

std::string RichDocument::plainText() const {
    std::size_t size = 0;
    for (const Paragraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph.runs) size += run.text.size();
        ++size;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        // Separators go between paragraphs only: "ab" and "c" give "ab\nc".
        if (p > 0) text += '\n';
        for (const TextRun& run : paragraphs[p].runs) text += run.text;
    }
    return text;
}

}  // namespace ui
