// The keyboard diagram of a snapshot: the two-octave keyboard drawn in text, with "*" on the
// marked keys of the lower octave and "+" on those of the upper octave.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "print/camera_clear.h"

namespace print {

inline constexpr int kPianoWidth = 31;

// Lines 0 to 6 of the drawing before any mark; line 0 is empty.
extern const std::array<std::string_view, 7> kPianoTemplate;

// Where a key's mark goes: column counted from 1, line of the drawing.
struct KeyPlace {
    int column;
    int line;
};
extern const std::array<KeyPlace, 25> kKeyPlaces;

// Sets lines 0 to 6 of snaplines to the drawing, keymarked from the key colours (a key is
// marked unless it shows one of the two rest colours), and snapwidth = 31.
void pianoprint(CameraState& st, const std::array<std::uint32_t, 25>& keyColor);

// Writes key i's mark at column x of line y when the key is marked.
void loadpiano(CameraState& st, int i, int x, int y);

}  // namespace print
