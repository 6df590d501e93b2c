// Ends the process with a line "widgets N" once a window has painted for the first time, so that
// a harness can time process start to first paint.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::printf("widgets %lld\n",
                        static_cast<long long>(window_->findChildren<QWidget*>().size()));
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget* window_;
    bool done_ = false;
};
