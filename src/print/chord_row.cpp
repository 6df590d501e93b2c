#include "print/chord_row.h"

#include <algorithm>

namespace print {
namespace {

// A snapshot with more string rows than the row (six strings after four) would leave the row's
// top lines short, so it starts a row of its own; one with fewer rows may join.
bool sameShape(const ChordLines& row, const ChordLines& snap) {
    return (!row[0].empty() || snap[0].empty()) && (snap[1].empty() || !row[1].empty());
}

void copySnapshot(CameraState& st) {
    st.rowlines = st.snaplines;
    st.rowwidth = static_cast<int>(st.rowlines[7].size());
}

void appendLine(std::string& page, std::string& line) {
    if (line.empty()) return;
    page += line;
    page += '\n';
    line.clear();
}

}  // namespace

void placeSnapshot(CameraState& st, std::string& page, const RowSettings& settings,
                   const InstrumentTexts& inst) {
    if (!rowEmpty(st)) {
        const int spacing = std::max(settings.chordspacing, 0);
        if (!settings.onechordperline &&
            settings.charsperline >= st.rowwidth + st.snapwidth + spacing &&
            sameShape(st.rowlines, st.snaplines)) {
            const std::string separator(spacing, ' ');
            for (int i = 0; i < kChordLineCount; ++i) {
                if (!st.snaplines[i].empty()) st.rowlines[i] += separator + st.snaplines[i];
            }
            st.rowwidth = static_cast<int>(st.rowlines[7].size());
            return;
        }
        // Snapshots still waiting when one chord per line is ticked are written, not lost.
        printfill(st, page, inst);
    }
    copySnapshot(st);
    if (settings.onechordperline) printfill(st, page, inst);
}

std::string pageHeader(std::uint8_t printtype, const InstrumentTexts& inst) {
    if (printtype == kKeyboardChords) {
        return "Chords:  KEYBOARD     (* = keys to press, + = alternate choices)";
    }
    // The family list texts are right-aligned in 13 characters.
    std::string family = inst.family;
    while (family.size() > 2 && family.front() == ' ') family.erase(0, 1);
    return "Chords:  " + family + ",  " + inst.tuning + ",  " + inst.view + " view\n";
}

void printfill(CameraState& st, std::string& page, const InstrumentTexts& inst) {
    if (page.empty()) page = pageHeader(st.printtype, inst);
    if (rowEmpty(st)) return;
    page += "\n\n";
    for (int i = 7; i <= 9; ++i) appendLine(page, st.rowlines[i]);
    if (st.printtype == kStringedChords) page += '\n';
    for (int i = 0; i <= 6; ++i) appendLine(page, st.rowlines[i]);
    ++st.rowcount;
    st.rowwidth = 0;
}

}  // namespace print
