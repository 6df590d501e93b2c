#include "cli/readout_namer.h"

#include <array>
#include <string>

#include "theory/auto_spelling.h"
#include "theory/chord_recognition.h"
#include "theory/note_names.h"

namespace cli {

namespace {

// The readouts as the calculator keeps them. A text raises its change handler only when it
// changes; the chord name and the root readout run the Auto rule, which re-spells the readouts.
// Beside each text the note it names, which note entry would read back from it.
struct Readouts {
    std::array<std::string, 8> note{" ", " ", " ", " ", " ", " ", " ", " "};
    std::array<theory::PitchClass, 8> pitch{99, 99, 99, 99, 99, 99, 99, 99};
    std::string chord = " ", also = " ";
    theory::SpellingMode mode;
    bool autoSpelling;

    void setNote(std::size_t i, const std::string& text) {
        if (note[i] == text) return;
        note[i] = text;
        if (i == 6) autoRule();
    }

    void setChord(const std::string& text) {
        if (chord == text) return;
        chord = text;
        autoRule();
    }

    void autoRule() {
        if (!autoSpelling) return;
        const std::optional<theory::SpellingMode> m = theory::autoSpellMode(chord, note[6]);
        if (!m || *m == mode) return;
        mode = *m;
        for (std::size_t i = 0; i < note.size(); ++i) {
            if (note[i].empty()) continue;
            std::string text = note[i];
            theory::noteflat(text, mode);
            setNote(i, text);
        }
    }

    // A key click of a note 0..11, as the note entry handles it.
    void click(theory::PitchClass ent) {
        theory::NoteCells cells;
        cells.num[6] = cells.num[7] = theory::kNoNote;
        cells.name = " ";
        cells.alternative = " ";
        for (std::size_t i = 0; i < 6; ++i) cells.num[i] = pitch[i];
        theory::namechord(cells, ent, mode);
        setChord(cells.name);
        also = cells.alternative;
        for (std::size_t i = 0; i < 8; ++i) {
            const theory::PitchClass n = cells.num[i];
            pitch[i] = n == theory::kNoNote ? n : static_cast<theory::PitchClass>(n % 12);
            setNote(i, n == theory::kNoNote ? std::string(" ") : theory::notename(n, mode));
        }
    }
};

}  // namespace

ChordName ReadoutNamer::name(std::span<const theory::PitchClass> notes) const {
    Readouts r{.mode = mode_, .autoSpelling = auto_};
    for (const theory::PitchClass n : notes) r.click(n);
    return chordNameOf(r.note[6], r.chord, r.note[7], r.also);
}

}  // namespace cli
