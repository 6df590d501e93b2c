// The program: the Qt port, the application object and the binding, run until the program ends.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "calc/program.h"
#include "ui/qt/binding.h"
#include "ui/qt/qt_platform.h"

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display QApplication aborts; say why in one line instead.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::fputs("harmovel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    QApplication qt(argc, argv);
    QApplication::setApplicationName("harmovel");
    // The program decides when it ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::qt::QtPlatform platform;
    calc::Program program(platform);
    ui::qt::Binding binding(program);
    QObject::connect(&binding, &ui::qt::Binding::ended, &qt, &QApplication::quit,
                     Qt::QueuedConnection);
    // A fault in the program must not pass unseen: it ends the run with its message.
    QObject::connect(&binding, &ui::qt::Binding::failed, &qt, [](const QString& what) {
        std::fprintf(stderr, "harmovel: %s\n", what.toLocal8Bit().constData());
        QApplication::exit(1);
    });
    program.start();
    binding.sync();
    if (program.ended()) return 0;
    return QApplication::exec();
}
