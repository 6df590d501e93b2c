#include "midi/midi_stream.h"

namespace midi {

namespace {

constexpr std::uint8_t kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0;
constexpr std::uint8_t kSustainPedal = 64;

// Data bytes of a channel message by its status.
int dataLength(std::uint8_t status) {
    const std::uint8_t type = status & 0xF0;
    return type == 0xC0 || type == 0xD0 ? 1 : 2;
}

void emit(std::uint8_t status, std::uint8_t a, std::uint8_t b, std::vector<Event>& out) {
    const auto channel = static_cast<std::uint8_t>(status & 0x0F);
    switch (status & 0xF0) {
        case kNoteOn:
            out.push_back({b == 0 ? Event::Kind::NoteOff : Event::Kind::NoteOn, channel, a});
            break;
        case kNoteOff:
            out.push_back({Event::Kind::NoteOff, channel, a});
            break;
        case kControl:
            if (a == kSustainPedal) out.push_back({Event::Kind::Sustain, channel, b});
            break;
        default:
            break;
    }
}

}  // namespace

void parse(StreamState& st, std::span<const std::uint8_t> bytes, std::vector<Event>& out) {
    for (const std::uint8_t byte : bytes) {
        if (byte >= 0xF8) continue;  // real-time bytes may stand anywhere, even inside a message
        if (byte >= 0xF0) {
            // System exclusive and system common: their data is skipped until the next status.
            st.status = 0;
            st.haveFirst = false;
            continue;
        }
        if (byte & 0x80) {
            // A new status cuts off any message it interrupts.
            st.status = byte;
            st.haveFirst = false;
            continue;
        }
        if (st.status == 0) continue;
        if (dataLength(st.status) == 1) {
            emit(st.status, byte, 0, out);
        } else if (!st.haveFirst) {
            st.first = byte;
            st.haveFirst = true;
        } else {
            emit(st.status, st.first, byte, out);
            st.haveFirst = false;  // running status: the next data byte starts a message
        }
    }
}

std::vector<Event> parse(std::span<const std::uint8_t> bytes) {
    StreamState st;
    std::vector<Event> out;
    parse(st, bytes, out);
    return out;
}

}  // namespace midi
