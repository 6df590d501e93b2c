// A formatted text as plain data: paragraphs of runs, each run one stretch of text in one format.
// The rich-text reader builds it, the viewer searches its plain text, and a toolkit renders it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct TextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 12.0;
    std::uint32_t color = 0x000000;  // 0xBBGGRR; the document's automatic colour reads as black
    std::string fontName;            // empty: the viewer's own font

    bool operator==(const TextFormat&) const = default;
};

// Latin-1 text. Inside a run, '\n' is a line break within the paragraph and '\t' a tab.
struct TextRun {
    std::string text;
    TextFormat format;
};

enum class Alignment { Left, Center, Right, Justify };

struct Paragraph {
    std::vector<TextRun> runs;
    Alignment alignment = Alignment::Left;
};

// Every paragraph but the last was ended by a paragraph mark; the last one is still open (and
// often empty, when the text ends with a paragraph mark).
struct RichDocument {
    std::vector<Paragraph> paragraphs = std::vector<Paragraph>(1);

    // The characters in order, one '\n' for each paragraph end: what a caret position counts.
    std::string plainText() const;
};

}  // namespace ui
