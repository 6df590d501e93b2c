/*
 * Reads the main window's text cells into the finder's Instrument and Chord without changing the
 * window. Note names become numbers through nametonum, and cells that hold no note are passed
 * over, so both results contain just what could be read.
 */
#include "shapes/window_input.h"

#include <algorithm>

#include "sound/string_registers.h"
#include "strings/capo_entries.h"
#include "strings/fretboard.h"
#include "theory/chord_types.h"
#include "theory/note_names.h"
#include "theory/trimmed.h"

namespace shapes {

Instrument instrumentOf(const forms::MainForm& m, const forms::SharedState& s,
                        std::vector<int>* rows) {
    const auto layout = static_cast<forms::StringLayout>(s.stringlayout);
    const sound::StringRegisters registers =
        sound::stringRegisters(m.cbotype.text(), m.cbotuning.text(), layout);
    Instrument instrument;
    // The bottom row is the bass side.
    for (int row = 5; row >= forms::firstString(layout); --row) {
        // A cell without a note makes no string: with row 5 empty, string 0 is row 4. That is why
        // callers needing cells ask for the rows.
        const theory::PitchClass open = theory::nametonum(m.Text1[row].text());
        if (open == theory::kNoNote) continue;
        // The size before the push is the index this string is about to get.
        if (layout == forms::StringLayout::Banjo && row == 5)
            instrument.shortString = static_cast<int>(instrument.openKeys.size());
        if (rows) rows->push_back(row);
        // The cell gives only the note; the register, looked up by row and not by string number,
        // settles the octave.
        instrument.openKeys.push_back(sound::nearestKey(static_cast<theory::PitchClass>(open % 12),
                                                        registers[static_cast<std::size_t>(row)]));
    }
    const std::string& capoText = m.cbopreset.text();
    // A text under four characters, or one with no capo fret in it, counts as no capo.
    instrument.capo = capoText.size() >= 4 ? strings::capoFretOf(capoText).value_or(0) : 0;
    instrument.leftHanded = strings::leftHanded(m);
    return instrument;
}

std::optional<Chord> chordOf(const forms::MainForm& m) {
    Chord chord;
    for (int i = 0; i < 6; ++i) {
        const theory::PitchClass n = theory::nametonum(m.note[i].text());
        if (n == theory::kNoNote) continue;
        const int pc = n % 12;
        // Repeats are dropped and the order kept: 3, 7, 10, 15 give 3, 7, 10. The front note may
        // serve as root below.
        if (std::find(chord.notes.begin(), chord.notes.end(), pc) == chord.notes.end())
            chord.notes.push_back(pc);
    }
    if (chord.notes.empty()) return std::nullopt;
    const theory::PitchClass root = theory::nametonum(m.note[6].text());
    chord.root = root == theory::kNoNote ? chord.notes.front() : root % 12;
    const std::string name = theory::trimmedBlanks(m.cordtyp1.text());
    // Without a named root the type is not looked up and keeps its initial value, as it does when
    // no caption matches.
    if (root != theory::kNoNote)
        for (std::size_t t = 0; t < theory::kChordTypes.size(); ++t)
            if (theory::kChordTypes[t].caption == name) chord.type = static_cast<int>(t);
    return chord;
}

}  // namespace shapes
