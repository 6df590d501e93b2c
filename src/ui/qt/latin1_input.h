// The program keeps its texts as single-byte Latin-1: what a user types must fit that, and a
// line edit refuses a keystroke or a paste that does not, leaving text and caret as they were.
#pragma once

#include <QString>

class QLineEdit;

namespace ui::qt {

bool isLatin1(const QString& text);
// Makes a line edit take only Latin-1 text, of any length (the toolkit's default limit is cut).
void takeLatin1Only(QLineEdit* edit);

}  // namespace ui::qt
