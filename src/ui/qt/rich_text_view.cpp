// A rich-text box in a text edit. Plain text is shown as such and editing runs setText (and so
// Change); the model's lines end in CR LF where the program wrote them so, while the widget keeps
// line feeds only, so edits are given back in the model's own line ends. A document is shown
// with its formatting, wrapped to the box. Either way the caret is the model's SelStart: set
// from it when the program moves it, read into it when the user does. Tab moves the focus on, as
// in every other box; Ctrl+Tab types a tab.
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextEdit>

#include "ui/qt/fonts.h"
#include "ui/qt/latin1_input.h"
#include "ui/qt/rich_document_qt.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

QString shown(const std::string& model) {
    return QString::fromLatin1(model).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class CtrlTabTypesATab : public QObject {
  public:
    explicit CtrlTabTypesATab(QTextEdit* edit) : QObject(edit), edit_(edit) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier) return false;
        if (!edit_->isReadOnly()) edit_->insertPlainText(QStringLiteral("\t"));
        return true;
    }

  private:
    QTextEdit* edit_;
};

class RichTextView : public ControlView {
  public:
    RichTextView(RichTextBox& c, QTextEdit* e, Dispatch d)
        : ControlView(c, e, std::move(d)), model_(c), edit_(e) {
        edit_->setAcceptRichText(false);
        edit_->setLineWrapMode(QTextEdit::NoWrap);
        edit_->setTabChangesFocus(true);
        edit_->installEventFilter(new CtrlTabTypesATab(edit_));
        // The model is read inside the event only: a window whose form is gone dispatches none.
        QObject::connect(edit_, &QTextEdit::textChanged, context(), [this] {
            refuseBeyondLatin1();
            dispatch([this, shown = edit_->toPlainText()] { model_.setText(modelText(shown)); });
        });
        // Typing moves the caret before the text change is signalled: the model takes the text
        // shown first, or the sync after the move would put the old text back.
        QObject::connect(edit_, &QTextEdit::cursorPositionChanged, context(), [this] {
            refuseBeyondLatin1();
            const int caret = edit_->textCursor().position();
            dispatch([this, caret, shown = edit_->toPlainText()] {
                if (!model_.document() && modelText(shown) != model_.text())
                    model_.setText(modelText(shown));
                model_.SelStart = caret;
                selStart_ = caret;
            });
        });
    }

  private:
    // A paste may bring characters that the program's text cannot hold: they are taken out
    // again, visibly, and the rest kept. A document shown (the help) is the program's own and
    // may hold any character.
    void refuseBeyondLatin1() {
        if (shownDocument_ || edit_->isReadOnly() || isLatin1(edit_->toPlainText())) return;
        static const QRegularExpression beyond(QStringLiteral("[^\\x{0}-\\x{FF}]"));
        QSignalBlocker block(edit_);
        QString refused;
        for (QTextCursor c = edit_->document()->find(beyond); !c.isNull();
             c = edit_->document()->find(beyond, c)) {
            refused += c.selectedText();
            c.removeSelectedText();
        }
        refuseCharacters(edit_, refused);
    }

    std::string modelText(QString t) const {
        if (model_.text().find("\r\n") != std::string::npos) t.replace("\n", "\r\n");
        return t.toLatin1().toStdString();
    }

    void syncText() {
        const RichDocument* document = model_.document();
        if (document) {
            if (shownDocument_ == document && shownText_ == model_.text()) return;
            fillDocument(*edit_->document(), *document);
            edit_->setLineWrapMode(QTextEdit::WidgetWidth);
        } else {
            if (!shownDocument_ && edit_->toPlainText() == shown(model_.text())) return;
            edit_->setPlainText(shown(model_.text()));
            edit_->setLineWrapMode(QTextEdit::NoWrap);
        }
        shownDocument_ = document;
        shownText_ = model_.text();
        selStart_.reset();  // the new text puts the caret at the start
    }

    void syncOwn() override {
        QSignalBlocker block(edit_);
        syncText();
        if (edit_->isReadOnly() != model_.Locked) {
            edit_->setReadOnly(model_.Locked);
            // A locked box still shows its caret and moves it by keys.
            if (model_.Locked)
                edit_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);
        }
        if (selStart_ != model_.SelStart) {
            QTextCursor cursor = edit_->textCursor();
            cursor.setPosition(
                std::clamp(model_.SelStart.get(), 0, edit_->document()->characterCount() - 1));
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
        if (p == "SelStart") return number(edit_->textCursor().position());
        if (p == "FontBold") return number(edit_->font().bold());
        return std::nullopt;
    }

    RichTextBox& model_;
    QTextEdit* edit_;
    const RichDocument* shownDocument_ = nullptr;
    std::string shownText_;
    std::optional<int> selStart_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeRichTextView(RichTextBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<RichTextView>(c, new QTextEdit(parent), std::move(d));
}

}  // namespace ui::qt
