/*
 * Draws the keyboard by copying a fixed picture and overwriting one character for each marked key.
 * The copy has to come first, or it would wipe the marks.
 */
#include "print/piano_text.h"

#include "print/camera_input.h"

namespace print {

const std::array<std::string_view, 7> kPianoTemplate = {
    "",
    "_______________________________",
    "|| | ||| | | ||| | ||| | | || |",
    "||_|_|||_|_|_|||_|_|||_|_|_|| |",
    "| | | | | | | | | | | | | | | |",
    "|_|_|_|_|_|_|_|_|_|_|_|_|_|_|_|",
    " C D E F G A B|C D E F G A B C ",
};

// Black keys on line 2, white keys on line 4 above their letters.
const std::array<KeyPlace, 25> kKeyPlaces = {{
    {2, 4},  {3, 2},  {4, 4},  {5, 2},  {6, 4},  {8, 4},  {9, 2},  {10, 4}, {11, 2},
    {12, 4}, {13, 2}, {14, 4}, {16, 4}, {17, 2}, {18, 4}, {19, 2}, {20, 4}, {22, 4},
    {23, 2}, {24, 4}, {25, 2}, {26, 4}, {27, 2}, {28, 4}, {30, 4},
}};

void pianoprint(CameraState& st, const std::array<std::uint32_t, 25>& keyColor) {
    for (int i = 0; i < 7; ++i) st.snaplines[i] = kPianoTemplate[i];
    for (std::size_t k = 0; k < keyColor.size(); ++k) {
        st.keymarked[k] = keyColor[k] != forms::kWhiteKey && keyColor[k] != forms::kBlackKey;
    }
    for (int k = 0; k < static_cast<int>(keyColor.size()); ++k)
        loadpiano(st, k, kKeyPlaces[k].column, kKeyPlaces[k].line);
    // Replaces any width set earlier, so a name line longer than 31 characters makes chordsnap
    // return false.
    st.snapwidth = kPianoWidth;
}

void loadpiano(CameraState& st, int i, int x, int y) {
    if (st.keymarked[i] != 1) return;
    // Columns count from 1, hence the minus one. Key 12, the first of the upper octave, has column
    // 16 and puts "+" at index 15, above the second C.
    st.snaplines[y][x - 1] = i < 12 ? '*' : '+';
}

}  // namespace print
