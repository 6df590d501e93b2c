/*
 * Drives the whole program without a visible user: it clicks the main window's controls, settles
 * the program after each event and reads the answer back from the readouts. The window's state
 * lasts from call to call, so every chord starts with the reset key, and spelling, family, tuning
 * and capo stay in force until changed. Settings must therefore be made before the notes are
 * entered and read. The spelling found at start-up is saved so that it can be put back.
 */
#include "cli/chord_session.h"

#include <algorithm>
#include <cctype>

#include "calc/spelling.h"
#include "print/camera_input.h"
#include "print/chord_snap.h"
#include "strings/capo_entries.h"
#include "theory/note_names.h"
#include "theory/text_compare.h"
#include "theory/trimmed.h"

namespace cli {

namespace {

bool sameNoCase(const std::string& a, const std::string& b) {
    // With equal lengths, containing the other text means being equal to it.
    return a.size() == b.size() && theory::containsNoCase(a, b);
}

// The list entry whose text is `want` exactly, else the one that matches it trimmed in any case;
// with `byPart`, else the one that lists it among names parted by commas ("STEEL, DOBRO").
int entry(const ui::ComboBox& box, const std::string& want, bool byPart = false) {
    if (const int exact = box.find(want); exact >= 0) return exact;
    for (int i = 0; i < box.listCount(); ++i)
        if (sameNoCase(theory::trimmedBlanks(box.list()[static_cast<std::size_t>(i)]),
                       theory::trimmedBlanks(want)))
            return i;
    // A second pass of its own, so that a whole-text match further down the list wins over a part
    // of an earlier entry.
    for (int i = 0; byPart && i < box.listCount(); ++i) {
        const std::string& text = box.list()[static_cast<std::size_t>(i)];
        for (std::size_t start = 0; start <= text.size();) {
            // Without another comma the piece runs to the end of the text, and the step past it
            // ends the loop. In "STEEL, DOBRO" the comma is at 5 and the size is 12: the pieces
            // start at 0 and 6, and the next start, 13, is out of range.
            const std::size_t comma = std::min(text.find(',', start), text.size());
            if (sameNoCase(theory::trimmedBlanks(text.substr(start, comma - start)),
                           theory::trimmedBlanks(want)))
                return i;
            start = comma + 1;
        }
    }
    return -1;
}

// What the chord camera reads from the main window.
print::CameraInput cameraInput(const forms::MainForm& m, const forms::SharedState& s) {
    print::CameraInput in;
    for (int c = 0; c < print::kCellCount; ++c) {
        in.fretboard.text[static_cast<std::size_t>(c)] = m.Text1[c].text();
        in.fretboard.color[static_cast<std::size_t>(c)] = m.Text1[c].BackColor;
    }
    in.fretboard.stringlayout = s.stringlayout;
    in.fretboard.capofret = s.capofret;
    // Keys 0 to 24 only; key 25 is the reset and carries no note.
    for (int k = 0; k < 25; ++k) in.keyColor[static_cast<std::size_t>(k)] = m.key[k].BackColor;
    for (int i = 0; i < 8; ++i) in.readouts.note[static_cast<std::size_t>(i)] = m.note[i].text();
    in.readouts.cordtyp1 = m.cordtyp1.text();
    in.readouts.cordtyp2 = m.cordtyp2.text();
    in.instrument = {m.cbotype.text(), m.cbotuning.text(), m.cboleft.text()};
    in.settings.charsperline = s.charsperline;
    in.settings.chordspacing = s.chordspacing;
    in.settings.onechordperline = true;  // one chord: its row is written at once
    in.settings.showalternates = s.showalternates != 0;
    return in;
}

}  // namespace

ChordSession::ChordSession(const std::string& directory)
    : platform_(directory), program_(std::make_unique<program::Program>(platform_)) {
    program_->start();
    program_->settle();
    // Taken once start-up has settled and before any command can click a spelling menu;
    // Spelling::Kept goes back to these two.
    startMode_ = program_->state.spellmode;
    startAuto_ = program_->state.autospell;
}

void ChordSession::click(ui::Control& c) {
    c.click();
    program_->settle();
}

void ChordSession::spell(Spelling s) {
    forms::MainForm& m = main();
    switch (s) {
        case Spelling::Kept:
            // Nothing to undo when both values are still those of start-up. Otherwise both are set
            // before doflatsetup, which is handed the state they are in.
            if (program_->state.spellmode == startMode_ && program_->state.autospell == startAuto_)
                break;
            program_->state.spellmode = startMode_;
            program_->state.autospell = startAuto_;
            calc::doflatsetup(m, program_->state);
            program_->settle();
            break;
        case Spelling::Sharps:
            click(m.mnusharp);
            break;
        case Spelling::Flats:
            click(m.mnuflat);
            break;
        case Spelling::Mix1:
            click(m.mnumix1);
            break;
        case Spelling::Mix2:
            click(m.mnumix2);
            break;
        case Spelling::Auto:
            click(m.mnuauto);
            break;
    }
}

void ChordSession::enter(const std::vector<theory::PitchClass>& notes) {
    // The reset comes first, or the notes would join those of the chord before. The notes are used
    // as key indexes from 0 to 11, the range parseNote gives.
    click(main().key[25]);
    for (const theory::PitchClass n : notes) click(main().key[n]);
}

ChordName ChordSession::name(const std::vector<theory::PitchClass>& notes) {
    enter(notes);
    const forms::MainForm& m = main();
    // Readouts 6 and 7 hold the roots of the chord and of its alternative; the notes themselves
    // stand in 0 to 5.
    return chordNameOf(m.note[6].text(), m.cordtyp1.text(), m.note[7].text(), m.cordtyp2.text());
}

std::string ChordSession::build(theory::PitchClass root, int type) {
    forms::MainForm& m = main();
    enter({root});
    // The chord button builds on the root just entered, so the order of these two steps matters.
    click(m.Crd[type]);
    std::string notes;
    for (int i = 0; i < 6; ++i) {
        // Fewer than six notes leave blank readouts, which are skipped so that no double blanks
        // get into the answer.
        if (theory::isBlank(m.note[i].text())) continue;
        if (!notes.empty()) notes += ' ';
        notes += m.note[i].text();
    }
    return notes;
}

Pick ChordSession::instrument(const std::optional<std::string>& family,
                              const std::optional<std::string>& tuning, std::optional<int> capo) {
    forms::MainForm& m = main();
    // The family goes first because the tuning is then looked up in the list that its change
    // leaves behind. A failed lookup returns at once and does not take back a family already set.
    if (family) {
        const int i = entry(m.cbotype, *family, true);
        if (i < 0) return Pick::NoFamily;
        m.cbotype.setListIndex(i);
        program_->settle();
    }
    if (tuning) {
        // Matched as a whole only: a comma in a tuning's text does not part it into names, as it
        // does for families.
        const int i = entry(m.cbotuning, *tuning);
        if (i < 0) return Pick::NoTuning;
        m.cbotuning.setListIndex(i);
        program_->settle();
    }
    if (capo) {
        // The fret itself is the list index, so capo 3 picks entry 3, and the caller has to keep
        // it in the list's range; readOptions allows 0 to 15.
        m.cbopreset.setListIndex(*capo);
        program_->settle();
    }
    return Pick::Done;
}

std::string ChordSession::familyText() {
    return theory::trimmedBlanks(main().cbotype.text());
}

std::optional<std::string> ChordSession::frets(const std::vector<theory::PitchClass>& notes) {
    // The notes must be in the window before cameraInput copies its cells, colors and readouts.
    // The camera state is new for each call, so nothing is carried over from an earlier page.
    enter(notes);
    print::CameraState st;
    st.printtype = print::kStringedChords;
    std::string page;
    if (!print::chordsnap(st, page, cameraInput(main(), program_->state))) return std::nullopt;
    return page;
}

std::optional<std::string> ChordSession::dataFileWarning() const {
    const forms::SharedState& s = program_->state;
    switch (s.dataFileRead) {
        // Having no data file is normal and gives no warning, just like one read whole.
        case forms::DataFileRead::Missing:
        case forms::DataFileRead::Whole:
            return std::nullopt;
        case forms::DataFileRead::Unreadable:
        case forms::DataFileRead::TooLarge:
            return "the data file harmovel.txt cannot be read (" + s.dataFileError +
                   "): its instruments and settings are not used";
        case forms::DataFileRead::NotDataFile:
            return std::string(
                "harmovel.txt is not a data file that this program can read: it is "
                "not used");
        case forms::DataFileRead::Damaged:
            break;
    }
    return std::string(
        "the data file harmovel.txt is damaged: only what stands before the damage "
        "is used");
}

std::string warningLine(const std::string& warning) {
    return "harmovel-chord: warning: " + warning + "\n";
}

std::optional<theory::PitchClass> parseNote(std::string name) {
    if (name.empty() || name.size() > 2) return std::nullopt;
    // The letter is raised first, so "b" is the note B and "bb" becomes "Bb". The cast is needed
    // because toupper takes no negative values, which a char above 127 may have.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // Lets "BB" and "EB" mean B flat and E flat.
    if (name.size() == 2 && name[1] == 'B') name[1] = 'b';
    const theory::PitchClass n = theory::nametonum(name);
    // Tested before the remainder below, which could turn the no-note value into a real note.
    if (n == theory::kNoNote) return std::nullopt;
    return static_cast<theory::PitchClass>(n % 12);
}

}  // namespace cli
