// The bare window of as many widgets as the program's main window, ended at its first paint:
// the yardstick for the program's start-up.
#include <QApplication>
#include <cstdlib>

#include "bare_window.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    BareWindow window(argc > 1 ? std::atoi(argv[1]) : 250);
    window.show();
    FirstPaint paint(&window);
    return QApplication::exec();
}
