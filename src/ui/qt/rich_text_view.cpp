// A rich-text box, shown as plain text in a text edit: editing runs setText (and so Change);
// the text, the caret and the font follow the model. The model's lines end in CR LF where the
// program wrote them so; the widget keeps line feeds only, so edits are given back in the
// model's own line ends.
#include <QTextEdit>

#include "ui/qt/fonts.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

QString shown(const std::string& model) {
    return QString::fromLatin1(model).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class RichTextView : public ControlView {
  public:
    RichTextView(RichTextBox& c, QTextEdit* e, Dispatch d)
        : ControlView(c, e, std::move(d)), model_(c), edit_(e) {
        edit_->setAcceptRichText(false);
        edit_->setLineWrapMode(QTextEdit::NoWrap);
        // The model is read inside the event only: a window whose form is gone dispatches none.
        QObject::connect(edit_, &QTextEdit::textChanged, context(), [this] {
            dispatch([this, shown = edit_->toPlainText()] { model_.setText(modelText(shown)); });
        });
    }

  private:
    std::string modelText(QString t) const {
        if (model_.text().find("\r\n") != std::string::npos) t.replace("\n", "\r\n");
        return t.toLatin1().toStdString();
    }

    void syncOwn() override {
        QSignalBlocker block(edit_);
        if (edit_->toPlainText() != shown(model_.text())) edit_->setPlainText(shown(model_.text()));
        if (edit_->isReadOnly() != model_.Locked) edit_->setReadOnly(model_.Locked);
        if (selStart_ != model_.SelStart) {
            QTextCursor cursor = edit_->textCursor();
            cursor.setPosition(std::clamp(model_.SelStart, 0, int(edit_->toPlainText().size())));
            edit_->setTextCursor(cursor);
            edit_->ensureCursorVisible();
            selStart_ = model_.SelStart;
        }
        font_.apply(edit_, model_.Font);
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Text") {
            if (edit_->toPlainText() == shown(model_.text())) return Value{model_.text()};
            return Value{modelText(edit_->toPlainText())};
        }
        if (p == "FontBold") return number(edit_->font().bold());
        return std::nullopt;
    }

    RichTextBox& model_;
    QTextEdit* edit_;
    std::optional<int> selStart_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeRichTextView(RichTextBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<RichTextView>(c, new QTextEdit(parent), std::move(d));
}

}  // namespace ui::qt
