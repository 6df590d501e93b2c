/*
 * Folds note and pedal events into two key sets whose union is what sounds, and reports a change
 * by comparing that union before and after.
 */
#include "midi/held_notes.h"

namespace midi {

bool HeldNotes::apply(const Event& e) {
    const std::bitset<128> before = down_ | sustained_;
    switch (e.kind) {
        case Event::Kind::NoteOn:
            down_.set(e.data);
            break;
        case Event::Kind::NoteOff:
            // A key released under the pedal moves from one set to the other, so the union stays
            // the same.
            if (down_.test(e.data) && pedal_) sustained_.set(e.data);
            down_.reset(e.data);
            break;
        case Event::Kind::Sustain:
            // Values of 64 and above press the pedal.
            pedal_ = e.data >= 64;
            if (!pedal_) sustained_.reset();
            break;
    }
    return (down_ | sustained_) != before;
}

std::vector<int> HeldNotes::notes() const {
    const std::bitset<128> all = down_ | sustained_;
    std::vector<int> keys;
    for (int k = 0; k < 128; ++k)
        if (all.test(static_cast<std::size_t>(k))) keys.push_back(k);
    return keys;
}

}  // namespace midi
