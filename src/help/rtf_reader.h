// Reads a rich-text (RTF) document into a RichDocument: text, bold, italic, underline, font size,
// colour and font, paragraphs, line breaks and tabs. Everything else is read past: tables of
// styles and information, pictures, objects, unknown destinations and binary data.
#pragma once

#include <string_view>

#include "ui/rich_document.h"

namespace help {

// Groups nested deeper than this are read past with everything in them.
inline constexpr int kMaxGroupDepth = 256;

// Never fails: damaged or truncated input yields whatever text could be read from it, in time
// that grows with the input's length.
ui::RichDocument readRtf(std::string_view rtf);

// One Windows-1252 byte as Latin-1; '?' for the characters Latin-1 does not have.
char latin1FromWindows1252(unsigned char byte);

}  // namespace help
