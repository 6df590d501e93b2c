// The keys held down on a MIDI keyboard, with the sustain pedal holding released keys until it
// is lifted. Keys are counted per key number whatever the channel.
#pragma once

#include <bitset>
#include <vector>

#include "midi/midi_stream.h"

namespace midi {

class HeldNotes {
  public:
    // Applies one event; true when the set of sounding keys changed.
    bool apply(const Event& e);
    // The sounding keys (held or sustained), lowest first.
    std::vector<int> notes() const;
    bool empty() const { return (down_ | sustained_).none(); }

  private:
    std::bitset<128> down_, sustained_;
    bool pedal_ = false;
};

}  // namespace midi
