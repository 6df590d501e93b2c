/*
 * Tests each UTF-16 unit of a text against 0xFF and hangs that test on a line edit as its
 * validator.
 */
#include "ui/qt/latin1_input.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

namespace ui::qt {

namespace {

class Latin1Validator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return isLatin1(input) ? Acceptable : Invalid;
    }
};

}  // namespace

bool isLatin1(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

void takeLatin1Only(QLineEdit* edit) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    // The edit is the validator's parent, so the validator is deleted with it.
    edit->setValidator(new Latin1Validator(edit));
}

}  // namespace ui::qt
