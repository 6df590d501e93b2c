/*
 * Works out the keys to play from the texts and colours the main window shows now, so the marks
 * must be up to date before strumKeys() reads them.
 */
#include "sound/sound_reading.h"

#include <algorithm>

#include "forms/mark_colors.h"
#include "sound/instrument_sound.h"
#include "sound/phrases.h"
#include "sound/string_registers.h"
#include "theory/note_names.h"

namespace sound {

std::vector<int> readoutKeys(const forms::MainForm& m) {
    std::vector<theory::PitchClass> notes;
    for (int i = 0; i < 6; ++i) {
        // A text that names no note is left out, so fewer than six keys, or none, may come back.
        const theory::PitchClass n = theory::nametonum(m.note[i].text());
        if (n != theory::kNoNote) notes.push_back(static_cast<theory::PitchClass>(n % 12));
    }
    return keyboardKeys(notes);
}

std::vector<int> strumKeys(const forms::MainForm& m, const forms::SharedState& s) {
    const auto layout = static_cast<forms::StringLayout>(s.stringlayout);
    const StringRegisters registers = stringRegisters(m.cbotype.text(), m.cbotuning.text(), layout);
    std::vector<int> keys;
    for (int row = 5; row >= forms::firstString(layout); --row) {
        const theory::PitchClass open = theory::nametonum(m.Text1[row].text());
        if (open == theory::kNoNote) continue;
        for (int fret = 0; fret < 20; ++fret) {
            if (m.Text1[6 * fret + row].BackColor != forms::kMarkDark) continue;
            // The banjo's short string starts at the fifth fret: below it, it sounds open.
            const bool shortString = layout == forms::StringLayout::Banjo && row == 5;
            // Fret 7 on the short string is two semitones above open; fret 3 gives 0.
            const int stopped = shortString ? std::max(0, fret - 5) : fret;
            const int reference = registers[static_cast<std::size_t>(row)];
            // The reference only picks the octave, so a retuned string stays near its usual pitch:
            // open D against 40 gives 38, and fret 2 then sounds 40.
            keys.push_back(nearestKey(static_cast<theory::PitchClass>(open % 12), reference) +
                           stopped);
            // When all notes are shown, a string can hold several dark cells; only the lowest
            // sounds.
            break;
        }
    }
    return keys;
}

int strumProgram(const forms::MainForm& m) {
    return stringProgram(m.cbotype.text(), m.cbotuning.text());
}

}  // namespace sound
