// What the chord camera reads from the main window and the composer at the moment of a
// snapshot, as plain data: the window procedures copy it out of the controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/mark_colors.h"

namespace print {

inline constexpr int kFretCount = 20;  // the nut and frets 1 to 19
inline constexpr int kCellCount = 6 * kFretCount;

// The fretboard Text1: cell = 6 * fret + row, row 0 the top string; fret 0 holds the open names.
struct FretboardReading {
    std::array<std::string, kCellCount> text;
    std::array<std::uint32_t, kCellCount> color{};
    std::uint8_t stringlayout = 3;  // 3 six, 1 four, 2 five strings, 0 banjo
    std::uint8_t capofret = 0;
};

// The texts of cbotype, cbotuning and cboleft, as the page header shows them.
struct InstrumentTexts {
    std::string family;
    std::string tuning;
    std::string view;
};

inline bool leftHanded(const InstrumentTexts& inst) {
    return inst.view == "Left Hand";
}

// The readouts: note(0..5) the chord's notes, note(6) the root, note(7) the alternate root.
struct ChordReadouts {
    std::array<std::string, 8> note;
    std::string cordtyp1;  // chord name
    std::string cordtyp2;  // alternate chord name
};

// The composer's controls as the camera reads them, the numbers already read from their boxes.
struct RowSettings {
    int charsperline = 72;
    int chordspacing = 4;
    bool onechordperline = false;
    bool showalternates = true;
};

struct CameraInput {
    FretboardReading fretboard;
    std::array<std::uint32_t, 25> keyColor{};  // key(0..24) BackColor
    ChordReadouts readouts;
    InstrumentTexts instrument;
    RowSettings settings;
};

}  // namespace print
