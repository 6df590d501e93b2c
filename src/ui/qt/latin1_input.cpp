/*
 * Keeps a line edit's text within Latin-1 by filtering rather than rejecting. The validator
 * rewrites the text and caret it is handed and answers Acceptable either way, so the allowed part
 * of a paste survives. What it dropped goes to refuseCharacters, which beeps and shows the tip,
 * gathering characters over successive calls in static state shared by all the line edits.
 */
#include "ui/qt/latin1_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>
#include <QValidator>
#include <limits>

namespace ui::qt {

namespace {

// Drops what Latin-1 cannot hold and keeps the rest, the caret moved back by what went before it.
class Latin1Validator : public QValidator {
  public:
    explicit Latin1Validator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int& caret) const override {
        if (isLatin1(input)) return Acceptable;
        QString kept, refused;
        int caretKept = caret;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c.unicode() <= 0xFF) {
                kept += c;
                continue;
            }
            refused += c;
            // Only characters dropped before the caret move it: "ab€c" with the caret at 3 becomes
            // "abc" with the caret at 2.
            if (i < caret) --caretKept;
        }
        input = kept;
        caret = caretKept;
        refuseCharacters(edit_, refused);
        return Acceptable;
    }

  private:
    QLineEdit* edit_;
};

}  // namespace

bool isLatin1(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

void takeLatin1Only(QLineEdit* edit) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new Latin1Validator(edit));
}

QString refusalText(const QString& refused) {
    return QStringLiteral(
               "Not kept: %1\nThe program keeps Western European (Latin-1) characters "
               "only.")
        .arg(refused);
}

void refuseCharacters(QWidget* at, const QString& refused) {
    // Characters typed one by one while the tip shows are named together.
    static QPointer<QWidget> lastBox;
    static QString named;
    // A hidden tip or another widget starts the list afresh. The QPointer turns null when its
    // widget is destroyed.
    if (!QToolTip::isVisible() || lastBox != at) named.clear();
    lastBox = at;
    named += refused;
    QApplication::beep();
    QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), refusalText(named), at);
}

}  // namespace ui::qt
