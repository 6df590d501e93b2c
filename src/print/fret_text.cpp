/*
 * Turns the coloured fretboard into text lines of two characters per fret. chordlength has to run
 * first, because chordline draws from the primary, alternate and highest frets it leaves in the
 * camera state. mirrorLine works on a finished line already padded to full width.
 */
#include "print/fret_text.h"

#include <algorithm>
#include <utility>

#include "forms/string_layout.h"

namespace print {
namespace {

constexpr int kBanjoShortString = 5;  // the row of the banjo's fifth string
constexpr int kBanjoShortStart = 6;   // its first fret with a cell

// Cells run fret by fret, six rows to each: fret 3, row 2 is cell 20.
int cell(int fret, int row) {
    return 6 * fret + row;
}

}  // namespace

void chordlength(CameraState& st, const FretboardReading& fb, bool showalternates) {
    int top = 0;
    for (int s = 0; s < 6; ++s) {
        st.primaryfret[s] = 0;
        st.alternatefret[s] = 0;
        // The lowest dark fret wins, and a row without one keeps 0.
        for (int f = 0; f < kFretCount; ++f) {
            if (fb.color[cell(f, s)] == forms::kMarkDark) {
                st.primaryfret[s] = static_cast<std::uint8_t>(f);
                top = std::max(top, f);
                break;
            }
        }
    }
    int widest = top;
    if (showalternates) {
        // The cap at the last fret keeps the search inside the colour table.
        const int limit = std::min(fb.capofret + 4, kFretCount - 1);
        for (int s = 0; s < 6; ++s) {
            // The row(s) at the highest primary fret get no alternate.
            if (st.primaryfret[s] >= limit || st.primaryfret[s] >= top) continue;
            for (int f = st.primaryfret[s]; f <= limit; ++f) {
                if (fb.color[cell(f, s)] == forms::kMarkLight) {
                    st.alternatefret[s] = static_cast<std::uint8_t>(f);
                    widest = std::max(widest, f);
                    break;
                }
            }
        }
    }
    st.maxfret = static_cast<std::uint8_t>(widest);
    // Two characters for the name and two for each fret from 0: a highest fret of 5 gives 2 + 6 *
    // 2 = 14.
    st.snapwidth = 2 * widest + 4;
}

std::string chordline(const CameraState& st, const FretboardReading& fb, int x,
                      bool showalternates) {
    std::string line = fb.text[cell(0, x)];
    if (line.size() < 2) line += ' ';
    const bool banjo = fb.stringlayout == static_cast<std::uint8_t>(forms::StringLayout::Banjo);
    for (int f = 0; f <= st.maxfret; ++f) {
        // Tested before the marks, so no mark is drawn where the short string has no fret; the
        // blanks keep later frets in their columns.
        if (banjo && x == kBanjoShortString && f < kBanjoShortStart) {
            line += "  ";
        } else if (f == st.primaryfret[x]) {
            line += "*|";
        } else if (showalternates && f == st.alternatefret[x] && f >= 1) {
            line += "+|";
        } else {
            line += "-|";
        }
    }
    return line;
}

std::string fretNumberLine(int maxfret, bool leftHanded) {
    std::string line = "  0";
    for (int f = 1; f <= maxfret; ++f) {
        std::string n = std::to_string(f);
        if (n.size() == 1) n = ' ' + n;
        if (f >= 10) {
            if (leftHanded) std::reverse(n.begin(), n.end());
            // One extra blank puts the first digit of 10 and later numbers under the mark, as the
            // single digits are.
            if (f == 10) n = ' ' + n;
        }
        line += n;
    }
    return line;
}

std::string mirrorLine(std::string_view line) {
    std::string out(line);
    // The exchange makes the name survive the reversal: "Eb-|*|" becomes "|*|-Eb".
    if (out.size() >= 2) std::swap(out[0], out[1]);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace print
