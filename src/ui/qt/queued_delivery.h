// Work that another thread announces, done on the event loop: the MIDI input's bytes arrive on
// its own thread and reach the program as an event of their own. While a dialog holds the
// program the bytes wait, and are offered again every 20 ms until they are taken.
#pragma once

#include <QObject>
#include <functional>

namespace ui::qt {

class QueuedDelivery {
  public:
    // What the other thread calls; safe from any thread. Announcements before connect() are
    // dropped: nothing can have been received yet.
    std::function<void()> announcer();
    // From now on each announcement runs `work` on the event loop, and again while `waiting`.
    void connect(std::function<void()> work, std::function<bool()> waiting = {});

  private:
    void deliver();

    QObject loop_;
    std::function<void()> work_;
    std::function<bool()> waiting_;
};

}  // namespace ui::qt
