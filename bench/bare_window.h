// A bare Qt window of the main window's size: a menu bar and N plain widgets (buttons, line
// edits, labels) tiling the client area. The yardstick the program's window is measured by.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

class BareWindow : public QMainWindow {
  public:
    explicit BareWindow(int count) {
        for (const char* title :
             {"File", "Edit and Custom", "Sharps and Flats", "Print Chords", "Help"})
            menuBar()->addMenu(title)->addAction("item");
        auto* client = new QWidget;
        client->setFixedSize(689, 553);
        const int columns = 17, rows = (count + columns - 1) / columns;
        const int width = 689 / columns, height = 553 / rows;
        for (int i = 0; i < count; ++i) {
            QWidget* w = nullptr;
            switch (i % 3) {
                case 0:
                    w = new QPushButton("key", client);
                    if (!first_) first_ = w;
                    break;
                case 1:
                    w = new QLineEdit("C", client);
                    break;
                default:
                    w = new QLabel("label", client);
                    break;
            }
            // A grid over the whole client area, as the program's controls cover it.
            w->setGeometry((i % columns) * width, (i / columns) * height, width, height);
        }
        setCentralWidget(client);
    }

    QWidget* firstButton() const { return first_; }

  private:
    QWidget* first_ = nullptr;
};
