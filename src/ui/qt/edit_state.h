// What a user sees of a line edit: its text, the caret and the selection. A sync that has to
// touch the widget (a combo box's list or entry) keeps these as the user left them.
#pragma once

#include <QString>

class QLineEdit;

namespace ui::qt {

struct EditState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;  // -1: nothing selected
    int selectionLength = 0;
};

EditState editState(const QLineEdit* edit);
// Brings the line edit to show the model's text. When it showed that text before the sync, the
// user's text, caret and selection come back as they were; a text of the program's own replaces
// it, with the caret where it was while the user is in the box, else at the start.
void showText(QLineEdit* edit, const QString& text, const EditState& before);

}  // namespace ui::qt
