// The MIDI stream parser over any bytes, in chunks the input chooses: it must never read outside
// its input, and every event it gives must be one a keyboard can send.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "midi/held_notes.h"
#include "midi/midi_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the chunk size, as a device hands bytes over in pieces.
    const std::size_t chunk = data[0] % 16 + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    midi::StreamState st;
    midi::HeldNotes held;
    std::vector<midi::Event> events;
    for (std::size_t i = 0; i < stream.size(); i += chunk) {
        events.clear();
        midi::parse(st, stream.subspan(i, std::min(chunk, stream.size() - i)), events);
        for (const midi::Event& e : events) {
            if (e.channel > 15 || e.data > 127) std::abort();
            held.apply(e);
        }
    }
    for (int key : held.notes())
        if (key < 0 || key > 127) std::abort();
    // The same bytes in one piece give the same events.
    const std::vector<midi::Event> whole = midi::parse(stream);
    midi::StreamState again;
    std::vector<midi::Event> pieces;
    for (std::size_t i = 0; i < stream.size(); i += chunk)
        midi::parse(again, stream.subspan(i, std::min(chunk, stream.size() - i)), pieces);
    if (whole != pieces) std::abort();
    return 0;
}
