// The program-wide state that outlives any window. The main window's readouts, the transposer
// cells and the fretboard's nut cells are state too; they live in the main window's controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/camera_state.h"
#include "theory/note_cells.h"
#include "theory/pitch.h"

namespace forms {

struct SharedState {
    // The calculator.
    theory::NoteCells notecells;
    std::string startdir;
    theory::SpellingMode spellmode = 0;
    std::uint8_t showboth = 0;
    std::uint8_t autospell = 0;

    // The stringed instruments.
    std::uint8_t stringlayout = 3;
    std::uint8_t capofret = 0;
    std::uint8_t retunestring = 0;
    std::uint8_t retunenote = 0;

    // The user's instruments: names and data texts, slots 0 to 50.
    std::array<std::string, 51> customnames;
    std::array<std::string, 51> customdata;

    // Hover tips kept while they are switched off.
    std::array<std::string, 47> tipstore;

    // The user's own files: the path last read or written, and the text last read.
    std::string lastfile;
    std::string filetext;

    // The chord camera: the snapshot, the row, the counters and the page copies.
    CameraState camera;

    // Print settings.
    std::int16_t charsperline = 0;
    std::int16_t chordspacing = 0;
    std::uint8_t fontsize = 0;
    std::uint8_t onechordperline = 0;
    std::uint8_t showalternates = 0;
    std::uint8_t topmargin = 0;
    std::uint8_t leftmargin = 0;
};

}  // namespace forms
