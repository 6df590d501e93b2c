#include "qt_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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

class QtDriver : public Driver {
  public:
    QtDriver(int& argc, char** argv) {
        // Offscreen unless the caller chose a platform: scenarios need no display.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qt_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    ~QtDriver() override { finish(); }

    void start(program::Program& program) override {
        finish();
        program_ = &program;
        binding_ = std::make_unique<ui::qt::Binding>(program);
        program.start();
        binding_->sync();
        settle();
    }

    void click(ui::Control& c) override {
        if (c.kind() == ui::ControlKind::MenuItem) {
            actionOf(static_cast<ui::MenuItem&>(c))->trigger();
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

    void choose(ui::ComboBox& c, int index) override {
        auto* box = qobject_cast<QComboBox*>(widgetOf(c));
        box->setCurrentIndex(index);
        emit box->activated(index);
        settle();
    }

    void settext(ui::Control& c, const std::string& text) override {
        const QString t = QString::fromLatin1(text);
        QWidget* w = widgetOf(c);
        if (auto* box = qobject_cast<QComboBox*>(w)) w = box->lineEdit();
        // The widget takes the whole text, then reports one edit: Change runs once.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(t);
            emit edit->textEdited(t);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            rich->setPlainText(t);
        } else {
            throw std::runtime_error(c.displayName() + " takes no typing");
        }
        settle();
    }

    void key(ui::Control& c, int code) override {
        QWidget* w = widgetOf(c);
        if (w->focusProxy()) w = w->focusProxy();
        if (code >= 1 && code <= 26 && code != 8 && code != 9 && code != 13) {
            // A control character QTest has no key for, typed as a user does: Ctrl and a
            // letter (a line feed is Ctrl+J).
            const auto letter = static_cast<Qt::Key>(Qt::Key_A + code - 1);
            const QString text(QChar(static_cast<char16_t>(code)));
            QKeyEvent press(QEvent::KeyPress, letter, Qt::ControlModifier, text);
            QKeyEvent release(QEvent::KeyRelease, letter, Qt::ControlModifier, text);
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        } else {
            QTest::keyClick(w, static_cast<char>(code));
        }
        settle();
    }

    void drag(ui::Control& source, ui::Control& target) override {
        sendDrag(widgetOf(source), widgetOf(target));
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
        actionOf(program_->main().mnuexit)->trigger();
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
    program::Program* program_ = nullptr;
};

}  // namespace

std::unique_ptr<Driver> makeQtDriver(int& argc, char** argv) {
    return std::make_unique<QtDriver>(argc, argv);
}

}  // namespace runner
