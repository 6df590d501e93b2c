// The program keeps its texts as single-byte Latin-1: what a user types must fit that. A line
// edit keeps what of a keystroke or a paste it can, and the characters it cannot keep are refused
// visibly: a beep, and a tip under the box that names them.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace ui::qt {

bool isLatin1(const QString& text);
// Makes a line edit take only Latin-1 text, of any length (the toolkit's default limit is cut).
void takeLatin1Only(QLineEdit* edit);
// Beeps and names under the widget the characters that it did not keep.
void refuseCharacters(QWidget* at, const QString& refused);
// The tip's text for those characters.
QString refusalText(const QString& refused);

}  // namespace ui::qt
