// A rich-text box in a text edit. Plain text is shown as such and editing runs setText (and so
// Change); the model's lines end in CR LF where the program wrote them so, while the widget keeps
// line feeds only, so edits are given back in the model's own line ends. A document is shown
// with its formatting, wrapped to the box: filled apart from the widget and then handed to it,
// so that it is laid out once, at the box's width. Either way the caret is the model's SelStart:
// set from it when the program moves it, its line then brought to the top of the view, and read
// into it when the user does; the model's highlight is shown marked as a selection is. Tab moves
// the focus on, as in every other box; Ctrl+Tab types a tab.
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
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
        // shown first, or the sync after the move would put the old text back. A caret the
        // user moves ends the highlight.
        QObject::connect(edit_, &QTextEdit::cursorPositionChanged, context(), [this] {
            refuseBeyondLatin1();
            const int caret = positions_.fromQt(edit_->textCursor().position());
            dispatch([this, caret, shown = edit_->toPlainText()] {
                if (!model_.document() && modelText(shown) != model_.text())
                    model_.setText(modelText(shown));
                model_.SelStart = caret;
                model_.highlight = RichTextBox::Range{};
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
            // Wrapping first, then the whole text at once: one layout, at the box's width.
            edit_->setLineWrapMode(QTextEdit::WidgetWidth);
            auto* filled = new QTextDocument(edit_);
            filled->setDefaultFont(edit_->font());
            fillDocument(*filled, *document);
            edit_->setExtraSelections({});
            QTextDocument* old = edit_->document();
            const bool ours = old->parent() == edit_;  // the widget deletes only its first one
            edit_->setDocument(filled);
            if (ours) delete old;
            positions_ = PositionMap(*document);
        } else {
            if (!shownDocument_ && edit_->toPlainText() == shown(model_.text())) return;
            edit_->setLineWrapMode(QTextEdit::NoWrap);
            edit_->setPlainText(shown(model_.text()));
            positions_ = PositionMap();
        }
        shownDocument_ = document;
        shownText_ = model_.text();
        selStart_.reset();  // the new text puts the caret at the start
        highlight_.reset();
    }

    int qtPosition(int position) const {
        const int last = edit_->document()->characterCount() - 1;
        return std::clamp(positions_.toQt(std::max(position, 0)), 0, last);
    }

    void syncHighlight() {
        if (highlight_ == model_.highlight.get()) return;
        highlight_ = model_.highlight.get();
        QList<QTextEdit::ExtraSelection> marks;
        if (model_.highlight->length > 0) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(edit_->document());
            mark.cursor.setPosition(qtPosition(model_.highlight->start));
            mark.cursor.setPosition(qtPosition(model_.highlight->start + model_.highlight->length),
                                    QTextCursor::KeepAnchor);
            const QPalette& palette = edit_->palette();
            mark.format.setBackground(palette.brush(QPalette::Active, QPalette::Highlight));
            mark.format.setForeground(palette.brush(QPalette::Active, QPalette::HighlightedText));
            marks.append(mark);
        }
        edit_->setExtraSelections(marks);
    }

    // Puts the caret's line at the top of the view, as far as the text reaches.
    void showCaretAtTop() {
        edit_->ensureCursorVisible();
        QScrollBar* bar = edit_->verticalScrollBar();
        bar->setValue(bar->value() + edit_->cursorRect().top());
    }

    void syncOwn() override {
        QSignalBlocker block(edit_);
        font_.apply(edit_, model_.Font);  // before the text, which is laid out in this font
        syncText();
        if (edit_->isReadOnly() != model_.Locked) {
            edit_->setReadOnly(model_.Locked);
            // A locked box still shows its caret and moves it by keys.
            if (model_.Locked)
                edit_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);
        }
        syncHighlight();
        if (selStart_ != model_.SelStart) {
            QTextCursor cursor = edit_->textCursor();
            cursor.setPosition(qtPosition(model_.SelStart));
            edit_->setTextCursor(cursor);
            showCaretAtTop();
            selStart_ = model_.SelStart;
        }
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Text") {
            if (model_.document()) return Value{plainText(*edit_->document())};
            if (edit_->toPlainText() == shown(model_.text())) return Value{model_.text()};
            return Value{modelText(edit_->toPlainText())};
        }
        if (p == "SelStart") return number(positions_.fromQt(edit_->textCursor().position()));
        if (p == "HighlightStart" || p == "HighlightLength") {
            const QList<QTextEdit::ExtraSelection> marks = edit_->extraSelections();
            if (marks.isEmpty()) return number(0);
            const QTextCursor& mark = marks.front().cursor;
            const int start = positions_.fromQt(mark.selectionStart());
            if (p == "HighlightStart") return number(start);
            return number(positions_.fromQt(mark.selectionEnd()) - start);
        }
        if (p == "FontBold") return number(edit_->font().bold());
        return std::nullopt;
    }

    RichTextBox& model_;
    QTextEdit* edit_;
    const RichDocument* shownDocument_ = nullptr;
    std::string shownText_;
    PositionMap positions_;
    std::optional<int> selStart_;
    std::optional<RichTextBox::Range> highlight_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeRichTextView(RichTextBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<RichTextView>(c, new QTextEdit(parent), std::move(d));
}

}  // namespace ui::qt
