/*
 * Records a line edit's text, caret and selection, then, once a sync may have altered the widget,
 * uses that record to choose between restoring them and showing the model's new text.
 */
#include "ui/qt/edit_state.h"

#include <QLineEdit>
#include <algorithm>

namespace ui::qt {

EditState editState(const QLineEdit* edit) {
    return {edit->text(), edit->cursorPosition(), edit->selectionStart(),
            static_cast<int>(edit->selectedText().size())};
}

void showText(QLineEdit* edit, const QString& text, const EditState& before) {
    if (before.text == text) {
        if (edit->text() != text) edit->setText(text);
        if (before.selectionLength > 0) {
            // The caret lies at one end of the selection; setSelection puts it at the far end.
            const bool caretAtStart = before.cursor == before.selectionStart;
            // With selection start 2, length 3 and caret 2, setSelection(5, -3) selects backwards
            // and leaves the caret at 2.
            if (caretAtStart)
                edit->setSelection(before.selectionStart + before.selectionLength,
                                   -before.selectionLength);
            else
                edit->setSelection(before.selectionStart, before.selectionLength);
        } else if (edit->cursorPosition() != before.cursor) {
            edit->setCursorPosition(before.cursor);
        }
        return;
    }
    if (edit->text() == text) return;
    edit->setText(text);
    // A shorter text clamps the caret: from 7 it goes to 4 in a four-character text.
    edit->setCursorPosition(edit->hasFocus() ? std::min(before.cursor, int(text.size())) : 0);
}

}  // namespace ui::qt
