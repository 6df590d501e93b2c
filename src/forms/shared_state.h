// The program-wide state that outlives any window. The main window's readouts, the transposer
// cells and the fretboard's nut cells are state too; they live in the main window's controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/camera_state.h"
#include "forms/data_file_read.h"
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
    // 1 once the records or the settings changed in a way the data file must keep; never cleared.
    std::uint8_t customdirty = 0;
    // The settings snapshot as last read or written: the family text and 20 fixed-width fields.
    std::string settingsfamily;
    std::string settingsstring;
    // The family whose tunings the tuning list holds: what a family text typed by hand that names
    // no family falls back to.
    std::string listedFamily;
    // The data file as the start-up found it, why it could not be read, and the settings as the
    // start-up left them: what the exit compares with to see whether the user changed them.
    DataFileRead dataFileRead = DataFileRead::Missing;
    std::string dataFileError;
    std::string startFamily, startSettings;
    std::string filetext;  // the whole text last read from a file
    std::string outtext;   // the text last built for writing
    std::string lastfile;  // the path of the file last read or written
    // The custom editor: 1 while a stored record on show is not yet unlocked for editing, and the
    // pitch class of the gray note button last pressed (25: none).
    std::uint8_t editlock = 0;
    std::uint8_t selectednote = 25;

    // Hover tips kept while they are switched off.
    std::array<std::string, 47> tipstore;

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
