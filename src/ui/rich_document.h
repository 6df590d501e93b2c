// A formatted text as plain data: paragraphs of runs, each run one stretch of text in one format.
// The rich-text reader builds it, the viewer searches its plain text, and a toolkit renders it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// UTF-8 text, so that a document shows every character as written. Inside a run, '\n' is a line
// break within the paragraph and '\t' a tab.
struct TextRun {
    std::string text;
    TextFormat format;
};

enum class Alignment { Left, Center, Right, Justify };

struct Paragraph {
    std::vector<TextRun> runs;
    Alignment alignment = Alignment::Left;
};

// Stands in the plain text for each character that Latin-1 does not have, so that positions
// still count one a character (the substitute character, which no one types).
inline constexpr char kNotLatin1 = '\x1A';

// Every paragraph but the last was ended by a paragraph mark; the last one is still open (and
// often empty, when the text ends with a paragraph mark).
struct RichDocument {
    std::vector<Paragraph> paragraphs = std::vector<Paragraph>(1);

    // The characters in order as Latin-1, one '\n' for each paragraph end: what a caret
    // position counts. A character beyond Latin-1 reads as kNotLatin1.
    std::string plainText() const;
};

// The characters of a UTF-8 text.
std::size_t characterCount(std::string_view utf8);
// Appends one character as UTF-8.
void appendUtf8(std::string& utf8, char32_t character);
// The bytes of the first `characters` characters of a UTF-8 text.
std::size_t utf8Prefix(std::string_view utf8, std::size_t characters);

}  // namespace ui
