// Ends the process with a line "widgets N" once a window has painted for the first time, so that
// a harness can time process start to first paint: the window's paint event comes first, its
// widgets paint in the same turn of the event loop, and the process ends right after that turn.
// Tearing the windows down is no part of the start-up.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [w = window_] {
                    std::printf("widgets %lld\n",
                                static_cast<long long>(w->findChildren<QWidget*>().size()));
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget* window_;
    bool done_ = false;
};
