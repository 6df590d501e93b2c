// Prints the chord page of two guitar chords through the real windows and the real Qt port: a
// user's clicks on the main window, the camera, the composer and the print dialog, on the
// offscreen platform. With a path argument the system is expected to have no printer: the
// program's notice is acknowledged and the path typed into its save dialog.
// Usage: harmovel_print_job [PDF-PATH]; exits 0 once the job has been handed on.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/qt/qt_platform.h"

namespace {

class User {
  public:
    User(program::Program& p, ui::qt::Binding& b) : program_(p), binding_(b) {}

    void click(const std::string& form, const std::string& name, int index = -1) {
        ui::Form* f = program_.form(form);
        ui::Control* c = f ? f->find(name, index) : nullptr;
        if (!c) throw std::runtime_error("no control " + form + "." + name);
        if (QWidget* w = binding_.widget(*c))
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        else
            binding_.dispatch([c] { c->click(); });
        QCoreApplication::processEvents();
        binding_.sync();
        if (std::exception_ptr failure = binding_.takeFailure()) std::rethrow_exception(failure);
    }

  private:
    program::Program& program_;
    ui::qt::Binding& binding_;
};

// Answers the program's modal boxes as a user would: OK to the notice, the path into the save
// dialog.
void answerModals(const QString& pdf) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [pdf] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::printf("print_job: notice \"%s\"\n", box->text().toLocal8Bit().constData());
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Typed into the name box and confirmed with Enter, as a user does.
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) {
                name->setText(pdf);
                QTest::keyClick(name, Qt::Key_Return);
            }
        }
    });
    timer->start(100);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::QtPlatform platform;
    const bool toPdf = argc > 1;
    if (platform.hasPrinter() == toPdf) {
        std::fprintf(stderr, "print_job: the system %s a printer\n", toPdf ? "has" : "has no");
        return 1;
    }
    if (toPdf) answerModals(QString::fromLocal8Bit(argv[1]));

    program::Program program(platform);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    try {
        User user(program, binding);
        // C major, then G major, side by side on the page.
        user.click("harmovel", "key", 0);
        user.click("harmovel", "key", 4);
        user.click("harmovel", "key", 7);
        user.click("harmovel", "cordcam");
        user.click("camquestion", "cmdguitar");
        user.click("ccamera", "cmdret");
        user.click("harmovel", "key", 25);
        user.click("harmovel", "key", 7);
        user.click("harmovel", "Crd", 0);
        user.click("harmovel", "cordcam");
        user.click("ccamera", "cmdview");
        user.click("mprint", "cmdprint");
        user.click("printdialog", "cmdprint");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "print_job: %s\n", e.what());
        return 1;
    }
    std::printf("print_job: printed\n");
    return 0;
}
