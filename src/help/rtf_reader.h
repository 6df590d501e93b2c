// Reads a rich-text (RTF) document into a RichDocument: text, bold, italic, underline, font size,
// colour and font, paragraphs, line breaks and tabs. Everything else is read past: tables of
// styles and information, pictures, objects, unknown destinations and binary data.
#pragma once

#include <string_view>

#include "ui/rich_document.h"

namespace help {

// Never fails: damaged or truncated input yields whatever text could be read from it. Groups
// nested deeper than kMaxGroupDepth share the formatting of the deepest one kept.
ui::RichDocument readRtf(std::string_view rtf);

inline constexpr int kMaxGroupDepth = 256;

// One Windows-1252 byte as Latin-1; '?' for the characters Latin-1 does not have.
char latin1FromWindows1252(unsigned char byte);

}  // namespace help
