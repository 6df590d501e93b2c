// The MIDI byte stream as note events: running status, note-on with velocity 0 as note-off, any
// channel, the sustain pedal. System messages are ignored and stray or cut-off bytes skipped, so
// any byte sequence is safe to feed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace midi {

struct Event {
    enum class Kind : std::uint8_t { NoteOn, NoteOff, Sustain };
    Kind kind;
    std::uint8_t channel;  // 0..15
    std::uint8_t data;     // the key, or the pedal's value
    bool operator==(const Event&) const = default;
};

// What the parser carries from one chunk of the stream to the next.
struct StreamState {
    std::uint8_t status = 0;  // the running status; 0 while data bytes are to be skipped
    std::uint8_t first = 0;   // the first data byte of a two-byte message
    bool haveFirst = false;
};

// Parses the next chunk, appending its events.
void parse(StreamState& state, std::span<const std::uint8_t> bytes, std::vector<Event>& out);

// A whole stream from a fresh state.
std::vector<Event> parse(std::span<const std::uint8_t> bytes);

}  // namespace midi
