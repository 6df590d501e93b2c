// The stringed-instrument diagram of a snapshot: the marked frets, one text line per string row,
// the fret numbers, and the mirroring of a line for the left-handed view.
#pragma once

#include <string>
#include <string_view>

#include "print/camera_clear.h"
#include "print/camera_input.h"

namespace print {

// Finds each row's primary fret and, when alternates are shown, its alternate fret within the
// capo window; sets primaryfret, alternatefret, maxfret and snapwidth = 2 * maxfret + 4.
void chordlength(CameraState& st, const FretboardReading& fb, bool showalternates);

// Row x's line: its open-string name in two characters, then a cell "*|", "+|" or "-|" for each
// fret 0 to maxfret ("  " where the banjo's short string has no fret).
std::string chordline(const CameraState& st, const FretboardReading& fb, int x,
                      bool showalternates);

// "  0" and the numbers of frets 1 to maxfret, each under its mark column. In the left-handed
// view two-digit numbers are reversed, so that they read right once the line is mirrored.
std::string fretNumberLine(int maxfret, bool leftHanded);

// The left-handed form of a line: its first two characters exchanged, then the whole reversed.
std::string mirrorLine(std::string_view line);

}  // namespace print
