#include "program/midi_entry.h"

#include <optional>

#include "calc/keyboard.h"
#include "calc/note_entry.h"
#include "program/program.h"
#include "strings/fingering.h"

namespace program {

void midibytes(Program& p, std::span<const std::uint8_t> bytes) {
    SoundSession& session = p.sound;
    std::vector<midi::Event> events;
    midi::parse(session.stream, bytes, events);
    // Only the last chord of a burst is drawn; a burst ending with every key up draws the one
    // held before.
    std::optional<std::vector<int>> chord;
    for (const midi::Event& e : events)
        if (session.held.apply(e) && !session.held.empty()) chord = session.held.notes();
    if (chord) midiheld(p, *chord);
}

void midiheld(Program& p, const std::vector<int>& keys) {
    forms::MainForm& m = p.main();
    calc::noteentry(m, p.state, 25);
    for (const int key : keys) calc::noteentry(m, p.state, key % 12);
    calc::keyupdate(m);
    strings::guitarcolor(m, p.state);
}

}  // namespace program
