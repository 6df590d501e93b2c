// The program's own start-up, as main() runs it, ended at the main window's first paint.
#include <QApplication>

#include "first_paint.h"
#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    ui::qt::QtPlatform platform;
    program::Program program(platform);
    ui::qt::Binding binding(program);
    program.start();
    binding.sync();
    FirstPaint paint(binding.window(program.main()));
    return QApplication::exec();
}
