/*
 * Everything here finds characters by their lead bytes: a byte of the form 10xxxxxx continues a
 * character and is never counted. Counting, cutting and the Latin-1 conversion share that test, so
 * a position in the plain text matches a character count in the UTF-8 runs.
 */
#include "ui/rich_document.h"

namespace ui {

namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The UTF-8 text as Latin-1, one character for each.
void appendLatin1(std::string& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
        } else if (continues(utf8[i])) {
            continue;  // the rest of a character already counted
        } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
            // Leads C2 and C3 cover U+0080 to U+00FF. For C3 A9, (3 << 6) | 0x29 gives E9; the A9
            // is then skipped as a continuation.
            out += static_cast<char>(((lead & 0x1F) << 6) | (utf8[i + 1] & 0x3F));
        } else {
            out += kNotLatin1;
        }
    }
}

}  // namespace

// The first pass reserves an upper bound, since no character takes more bytes in Latin-1 than in
// UTF-8.
std::string RichDocument::plainText() const {
    std::size_t size = 0;
    for (const Paragraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph.runs) size += run.text.size();
        ++size;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        // Written before each paragraph but the first, so the open last one adds no mark: "a" and
        // an empty paragraph give "a\n".
        if (p > 0) text += '\n';
        for (const TextRun& run : paragraphs[p].runs) appendLatin1(text, run.text);
    }
    return text;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char byte : utf8) count += !continues(byte);
    return count;
}

void appendUtf8(std::string& utf8, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;  // no character: the mark for one
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Stops at the lead byte after the wanted characters, or at the end if the text has fewer. For 61
// C3 A9 62 and two characters it returns 3.
std::size_t utf8Prefix(std::string_view utf8, std::size_t characters) {
    std::size_t i = 0;
    for (; i < utf8.size(); ++i) {
        // Skipped before the zero test, so the last wanted character keeps all its bytes.
        if (continues(utf8[i])) continue;
        if (characters == 0) break;
        --characters;
    }
    return i;
}

}  // namespace ui
