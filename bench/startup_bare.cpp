// A bare Qt window of the same size with N plain widgets (buttons, line edits, labels) tiling its
// client area, and a menu bar, ended at its first paint: the yardstick for the program's start-up.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <cstdlib>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 250;
    QMainWindow window;
    for (const char* title :
         {"File", "Edit and Custom", "Sharps and Flats", "Print Chords", "Help"})
        window.menuBar()->addMenu(title)->addAction("item");
    auto* client = new QWidget;
    client->setFixedSize(689, 553);
    for (int i = 0; i < count; ++i) {
        QWidget* w = nullptr;
        switch (i % 3) {
            case 0:
                w = new QPushButton("key", client);
                break;
            case 1:
                w = new QLineEdit("C", client);
                break;
            default:
                w = new QLabel("label", client);
                break;
        }
        // A grid over the whole client area, as the program's controls cover it.
        const int columns = 17, rows = (count + columns - 1) / columns;
        const int width = 689 / columns, height = 553 / rows;
        w->setGeometry((i % columns) * width, (i / columns) * height, width, height);
    }
    window.setCentralWidget(client);
    window.show();
    FirstPaint paint(&window);
    return QApplication::exec();
}
