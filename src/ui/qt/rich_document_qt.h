// A RichDocument as a Qt text document with the same characters at the same positions: one block
// per paragraph, a line separator for each line break, so caret positions count as plainText().
#pragma once

#include <QTextDocument>

#include "ui/rich_document.h"

namespace ui::qt {

// Replaces the document's content.
void fillDocument(QTextDocument& target, const RichDocument& source);

}  // namespace ui::qt
