// A RichDocument as a Qt text document with the same characters: one block per paragraph, a line
// separator for each line break. Qt counts a character beyond the 16-bit range as two positions
// where the document counts one; a PositionMap converts between the two.
#pragma once

#include <QTextDocument>
#include <string>
#include <vector>

#include "ui/rich_document.h"

namespace ui::qt {

class PositionMap {
  public:
    PositionMap() = default;
    explicit PositionMap(const RichDocument& document);

    int toQt(int position) const;
    int fromQt(int position) const;

  private:
    std::vector<int> wide_;       // the document positions of the characters Qt counts as two
    std::vector<int> wideAfter_;  // the Qt position after the first half of each of them
};

// Replaces the document's content.
void fillDocument(QTextDocument& target, const RichDocument& source);

// The document's text as RichDocument::plainText() gives it.
std::string plainText(const QTextDocument& document);

}  // namespace ui::qt
