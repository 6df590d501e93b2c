#include "qt_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <stdexcept>

#include "core_driver.h"
#include "qt_drag.h"
#include "ui/qt/binding.h"

namespace runner {

namespace {

// Where a user clicks a check box or an option button: on its mark, which always takes the click.
QPoint markOf(QWidget* w) {
    QStyleOptionButton option;
    option.initFrom(w);
    const bool radio = qobject_cast<QAbstractButton*>(w) && w->inherits("QRadioButton");
    const QRect mark = w->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, w);
    return mark.isValid() ? mark.center() : QPoint(6, w->height() / 2);
}

// The key a keyboard sends for a Latin-1 character: the key of its letter or sign, Backspace,
// Tab, Enter, Escape, Delete; a control character that no key names comes as an unknown key
// carrying the character, as an input method sends it.
Qt::Key keyOf(int code) {
    switch (code) {
        case 8:
            return Qt::Key_Backspace;
        case 9:
            return Qt::Key_Tab;
        case 13:
            return Qt::Key_Return;
        case 27:
            return Qt::Key_Escape;
        case 127:
            return Qt::Key_Delete;
        default:
            break;
    }
    if (code >= 'a' && code <= 'z') return static_cast<Qt::Key>(code - 'a' + 'A');
    if (code >= 32 && code < 127) return static_cast<Qt::Key>(code);
    // Qt's keys for U+00A0 to U+00FF are the code points, capitals for letters.
    if (code >= 160) return static_cast<Qt::Key>(QChar(code).toUpper().unicode());
    return Qt::Key_unknown;
}

// One press and release of the key of a character, as the window system delivers it.
void pressKey(QWidget* w, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::Key key = keyOf(code);
    const QString text(QChar(static_cast<char16_t>(code)));
    QPointer<QWidget> target(w);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &press);
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w, &release);
}

// Where typing goes: the line edit of an editable combo box, a widget's focus proxy.
QWidget* keyTarget(QWidget* w) {
    if (auto* box = qobject_cast<QComboBox*>(w)) return box->lineEdit();
    return w->focusProxy() ? w->focusProxy() : w;
}

class QtDriver : public Driver {
  public:
    QtDriver(int& argc, char** argv) {
        // Offscreen unless the caller chose a platform: scenarios need no display.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qt_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    ~QtDriver() override { finish(); }

    void start(ui::Application& program) override {
        finish();
        program_ = &program;
        binding_ = std::make_unique<ui::qt::Binding>(program);
        program.start();
        binding_->sync();
        settle();
    }

    void click(ui::Control& c) override {
        if (c.kind() == ui::ControlKind::MenuItem) {
            QAction* a = actionOf(static_cast<ui::MenuItem&>(c));
            // A submenu is opened, which is what a user's click does to it.
            if (QMenu* sub = a->menu())
                Q_EMIT sub->aboutToShow();
            else
                a->trigger();
        } else if (QWidget* w = binding_->widget(c)) {
            if (auto* box = qobject_cast<QComboBox*>(w)) w = box->lineEdit();
            const bool mark =
                c.kind() == ui::ControlKind::CheckBox || c.kind() == ui::ControlKind::OptionButton;
            QTest::mouseClick(w, Qt::LeftButton, {}, mark ? markOf(w) : w->rect().center());
        } else {
            // Painted controls have no widget of their own: the click goes to the model.
            binding_->dispatch([&c] { c.click(); });
        }
        settle();
    }

    // Opens the list as a click on the box does and clicks the entry.
    void choose(ui::ComboBox& c, int index) override {
        auto* box = qobject_cast<QComboBox*>(widgetOf(c));
        box->setFocus(Qt::MouseFocusReason);
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex entry = box->model()->index(index, box->modelColumn());
        list->scrollTo(entry);
        const QPoint at = list->visualRect(entry).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (list->isVisible()) throw std::runtime_error(c.displayName() + ": the list stayed open");
        settle();
    }

    // Selects the whole text and types the new one key by key, as a user replaces a text.
    void settext(ui::Control& c, const std::string& text) override {
        QWidget* w = keyTarget(widgetOf(c));
        w->setFocus(Qt::MouseFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->selectAll();
            if (text.empty() && edit->hasSelectedText()) pressKey(w, 8);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            rich->selectAll();
            if (text.empty() && rich->textCursor().hasSelection()) pressKey(w, 8);
        } else {
            throw std::runtime_error(c.displayName() + " takes no typing");
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A line break is one press of Enter, whichever line end the text writes.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            const int code = text[i] == '\n' ? 13 : static_cast<unsigned char>(text[i]);
            // Tab moves the focus on from a rich-text box: Ctrl+Tab types the tab there.
            const bool ctrlTab = code == 9 && qobject_cast<QTextEdit*>(w);
            pressKey(w, code, ctrlTab ? Qt::ControlModifier : Qt::NoModifier);
        }
        settle();
    }

    void key(ui::Form&, ui::Control& c, int code) override {
        QWidget* w = keyTarget(widgetOf(c));
        // A user clicks into a box before typing there, right of its text.
        if (!w->hasFocus()) {
            w->setFocus(Qt::MouseFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->end(false);
            if (auto* rich = qobject_cast<QTextEdit*>(w)) rich->moveCursor(QTextCursor::End);
        }
        pressKey(w, code);
        settle();
    }

    void drag(ui::Control& source, ui::Control& target) override {
        QWidget* from = binding_->widget(source);
        QWidget* onto = binding_->widget(target);
        if (from && onto)
            sendDrag(from, onto);
        else
            // A painted control has no widget of its own: the drop goes to the model, as a click.
            binding_->drop(source, target);
        settle();
    }

    void close(ui::Form& form) override {
        if (QWidget* w = binding_->window(form))
            w->close();
        else
            binding_->dispatch([&form] { form.closeBox(); });
        settle();
    }

    void exit() override {
        const ui::Control* item = program_->forms().front()->find("mnuexit");
        if (!item || item->kind() != ui::ControlKind::MenuItem)
            throw std::runtime_error("the main window has no menu item mnuexit");
        actionOf(static_cast<const ui::MenuItem&>(*item))->trigger();
        settle();
    }

    std::optional<ui::Value> read(const ui::Form&, const ui::Control& c, std::string_view property,
                                  int arg) override {
        return binding_->readBack(c, property, arg);
    }

    std::optional<ui::Value> readForm(const ui::Form& form, std::string_view property) override {
        const QWidget* w = binding_->window(form);
        if (w && property == "Visible") return ui::Value{std::int64_t{w->isVisible()}};
        if (w && property == "Caption") return ui::Value{w->windowTitle().toLatin1().toStdString()};
        if (w && property == "ActiveControl") {
            const ui::Control* c = binding_->focused(form);
            return ui::Value{c ? c->displayName() : std::string()};
        }
        return formProperty(form, property);
    }

    bool screenshot(const ui::Form& form, const std::string& file, std::string& error) override {
        const QImage image = binding_->grab(form);
        if (image.isNull()) {
            error = "the window " + form.name() + " is not shown";
            return false;
        }
        if (!image.save(QString::fromLocal8Bit(file), "PNG")) {
            error = "cannot write " + file;
            return false;
        }
        return true;
    }

    void finish() override {
        binding_.reset();
        program_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private:
    // Lets the queued work of the action run, removes closed windows, brings every widget up to
    // date, and passes on what the program threw.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        binding_->sync();
        if (std::exception_ptr failure = binding_->takeFailure()) std::rethrow_exception(failure);
    }

    QWidget* widgetOf(const ui::Control& c) const {
        QWidget* w = binding_->widget(c);
        if (!w) throw std::runtime_error(c.displayName() + " has no widget");
        return w;
    }

    QAction* actionOf(const ui::MenuItem& item) const {
        QAction* a = binding_->action(item);
        if (!a) throw std::runtime_error(item.displayName() + " has no menu action");
        return a;
    }

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<ui::qt::Binding> binding_;
    ui::Application* program_ = nullptr;
};

}  // namespace

std::unique_ptr<Driver> makeQtDriver(int& argc, char** argv) {
    return std::make_unique<QtDriver>(argc, argv);
}

}  // namespace runner
