// A main window as the chord camera sees it: a standard guitar without marks, helpers to mark
// cells and name the chord, and the golden pages beside this file.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "print/camera_clear.h"
#include "print/camera_input.h"

namespace print_test {

inline constexpr std::uint32_t kRest = 0xFFFFFF;  // an unmarked cell or white key

using Cells = std::initializer_list<std::pair<int, int>>;  // (row, fret)

inline print::CameraInput guitar(std::string_view view = "Right Hand") {
    print::CameraInput in;
    const char* names[6] = {"E", "B", "G", "D", "A", "E"};
    for (int r = 0; r < 6; ++r) in.fretboard.text[r] = names[r];
    in.fretboard.color.fill(kRest);
    in.keyColor.fill(kRest);
    in.readouts.note.fill(" ");
    in.readouts.cordtyp1 = " ";
    in.readouts.cordtyp2 = " ";
    in.instrument = {"       GUITAR", "Standard 6 or 12 string", std::string(view)};
    return in;
}

// Clears the marks, then paints the given cells dark (primary) and light (alternate).
inline void mark(print::CameraInput& in, Cells dark, Cells light = {}) {
    in.fretboard.color.fill(kRest);
    for (auto [row, fret] : dark) in.fretboard.color[6 * fret + row] = forms::kMarkDark;
    for (auto [row, fret] : light) in.fretboard.color[6 * fret + row] = forms::kMarkLight;
}

// The readouts of a chord without an alternate name.
inline void name(print::CameraInput& in, std::string root, std::string chord,
                 std::initializer_list<std::string> notes) {
    in.readouts.note.fill(" ");
    int i = 0;
    for (const std::string& n : notes) in.readouts.note[i++] = n;
    in.readouts.note[6] = std::move(root);
    in.readouts.cordtyp1 = std::move(chord);
}

// Lines first to last of a snapshot or row, each ending in a line feed.
inline std::string joined(const print::ChordLines& lines, int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) out += lines[i] + '\n';
    return out;
}

inline std::string golden(const std::string& file) {
    const auto path = std::filesystem::path(HARMOVEL_SOURCE_DIR) / "tests/unit/print/golden" / file;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace print_test
