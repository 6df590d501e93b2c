#include "program/midi_entry.h"

#include <optional>

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "program/program.h"
#include "strings/fingering.h"

namespace program {

void midiBytes(Program& p, std::span<const std::uint8_t> bytes) {
    SoundSession& session = p.sound;
    std::vector<midi::Event> events;
    midi::parse(session.stream, bytes, events);
    // A key pressed shows every key held. Keys let go of show nothing new: fingers leave a chord
    // one by one, and the chord they played stays shown until the next key starts another.
    // Only the last chord of a burst is drawn.
    std::optional<std::vector<int>> chord;
    for (const midi::Event& e : events)
        if (session.held.apply(e) && e.kind == midi::Event::Kind::NoteOn)
            chord = session.held.notes();
    if (chord) midiHeld(p, *chord);
}

void midiHeld(Program& p, const std::vector<int>& keys) {
    forms::MainForm& m = p.main();
    calc::noteentry(m, p.state, 25);
    for (const int key : keys) calc::noteentry(m, p.state, key % 12);
    calc::keyupdate(m);
    strings::guitarcolor(m, p.state);
}

}  // namespace program
