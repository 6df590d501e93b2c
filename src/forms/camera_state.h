// What the chord camera keeps between snapshots: the snapshot being built, the row of snapshots
// being assembled, the counters and the page copies. Plain data, held in the shared state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace forms {

// Ten text lines of a chord diagram: 0..5 string rows (or the keyboard drawing), 6 fret numbers
// (or key letters), 7 chord name, 8 alternate name, 9 the notes. An empty line is not written.
inline constexpr int kChordLineCount = 10;
using ChordLines = std::array<std::string, kChordLineCount>;

inline constexpr std::uint8_t kStringedChords = 0;  // printtype values
inline constexpr std::uint8_t kKeyboardChords = 1;

struct CameraState {
    std::uint8_t printtype = kStringedChords;
    std::uint8_t printtypeset = 0;  // 1 once the diagram kind has been chosen
    std::int16_t snapcount = 0;     // snapshots since the last clear, abandoned ones included
    std::int16_t rowcount = 0;      // rows written to the page since the last clear
    std::string pagetext;           // saved copy of the composer's page
    std::string margintext;         // the page with margins, while printing

    // Widths are character counts of Latin-1 text. They are held wider than a byte because a
    // settings file may set characters per line beyond 255, and a row may grow to it.
    ChordLines snaplines;
    int snapwidth = 0;
    ChordLines rowlines;
    int rowwidth = 0;

    std::array<std::uint8_t, 6> primaryfret{};    // per fretboard row
    std::array<std::uint8_t, 6> alternatefret{};  // per fretboard row, 0 = none
    std::uint8_t maxfret = 0;
    std::array<std::uint8_t, 25> keymarked{};  // 1 per marked piano key
};

// A row is empty until a snapshot has been put into it: every snapshot has a line 2.
inline bool rowEmpty(const CameraState& st) {
    return st.rowlines[2].empty();
}

}  // namespace forms
