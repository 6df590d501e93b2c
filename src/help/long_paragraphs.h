// Keeps a very long paragraph from blocking the help window: a paragraph is laid out in one
// piece, and one of a million characters takes the window away for minutes. Such a paragraph
// shows its start and a note of how much it leaves out; the search reads what is shown.
#pragma once

#include <cstddef>
#include <string>

#include "ui/rich_document.h"

namespace help {

inline constexpr std::size_t kMaxParagraphCharacters = 50'000;

// The note that ends a shortened paragraph, for that many characters left out.
std::string shortenedNote(std::size_t leftOut);

// Shortens every paragraph longer than the limit to its first `limit` characters and the note.
void shortenLongParagraphs(ui::RichDocument& document, std::size_t limit = kMaxParagraphCharacters);

}  // namespace help
