#include "print/chord_snap.h"

#include <algorithm>

#include "forms/string_layout.h"
#include "print/chord_row.h"
#include "print/fret_text.h"
#include "print/piano_text.h"

namespace print {
namespace {

bool noteShown(const std::string& text) {
    return !text.empty() && text != " ";
}

void widen(CameraState& st, const std::string& line) {
    st.snapwidth = std::max(st.snapwidth, static_cast<int>(line.size()));
}

// Lines 7 to 9, widening the snapshot to each as it is made.
void nameLines(CameraState& st, const ChordReadouts& r) {
    ChordLines& l = st.snaplines;
    l[7] = r.note[6] + ' ' + r.cordtyp1;
    widen(st, l[7]);
    l[8] = r.note[7] + ' ' + r.cordtyp2;
    widen(st, l[8]);
    l[9].clear();
    for (int i = 0; i < 6; ++i) {
        if (noteShown(r.note[i])) l[9] += r.note[i] + ' ';
    }
    widen(st, l[9]);
    // A single note keeps its blank: the line is never cut below two characters.
    while (l[9].size() > 2 && l[9].back() == ' ') l[9].pop_back();
}

// Lines 0 to 6 of a stringed-instrument snapshot; the rows the layout has no string for stay
// empty.
void stringLines(CameraState& st, const CameraInput& in) {
    const FretboardReading& fb = in.fretboard;
    const bool showalt = in.settings.showalternates;
    for (int r = 0; r < 6; ++r) {
        st.snaplines[r].clear();
        const auto layout = static_cast<forms::StringLayout>(fb.stringlayout);
        const bool used = (layout == forms::StringLayout::Six || r != 0) &&
                          (layout != forms::StringLayout::Four || r != 1);
        if (used) st.snaplines[r] = chordline(st, fb, r, showalt);
    }
    st.snaplines[6] = fretNumberLine(st.maxfret, leftHanded(in.instrument));
}

// Pads every line to the snapshot's width and mirrors the diagram for the left-handed view;
// false at the first line that is too wide.
bool fillBlanks(CameraState& st, const CameraInput& in) {
    const bool mirror = st.printtype == kStringedChords && leftHanded(in.instrument);
    for (int i = 0; i < kChordLineCount; ++i) {
        std::string& line = st.snaplines[i];
        if (line.empty()) continue;
        if (static_cast<int>(line.size()) > st.snapwidth) return false;
        line.resize(st.snapwidth, ' ');
        if (mirror && i <= 6 && line.size() >= 2) line = mirrorLine(line);
    }
    return true;
}

}  // namespace

bool chordsnap(CameraState& st, std::string& page, const CameraInput& in) {
    ++st.snapcount;
    chordlength(st, in.fretboard, in.settings.showalternates);
    nameLines(st, in.readouts);
    if (st.printtype == kKeyboardChords) {
        pianoprint(st, in.keyColor);
    } else {
        stringLines(st, in);
    }
    if (!fillBlanks(st, in)) return false;
    placeSnapshot(st, page, in.settings, in.instrument);
    return true;
}

}  // namespace print
