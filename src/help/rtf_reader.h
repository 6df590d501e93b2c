// Reads a rich-text (RTF) document into a RichDocument: text in any language, bold, italic,
// underline, font size, colour and font, paragraphs, line breaks and tabs, the shown text of
// fields, table cells and rows, and list numbers. Everything else is read past: tables of styles
// and information, pictures, objects, unknown destinations and binary data.
#pragma once

#include <string_view>

#include "ui/rich_document.h"

namespace help {

// Groups nested deeper than this are read past with everything in them.
inline constexpr int kMaxGroupDepth = 256;

// Never fails: damaged or truncated input yields whatever text could be read from it, in time
// that grows with the input's length.
ui::RichDocument readRtf(std::string_view rtf);

// The character of one Windows-1252 byte; U+FFFD for the five bytes that have none.
char32_t fromWindows1252(unsigned char byte);

}  // namespace help
