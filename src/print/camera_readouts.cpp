/*
 * Turns the camera state into label captions without changing it, so the captions can be rebuilt
 * after each snapshot.
 */
#include "print/camera_readouts.h"

#include <array>

namespace print {

std::string lbltakencaption(const CameraState& st) {
    return "Chord Snapshots taken so far = " + std::to_string(st.snapcount);
}

std::string lbllastcaption(const CameraState& st) {
    return "Last snapshot:  " + st.snaplines[7] + ",  " + st.snaplines[8];
}

std::string lbltypecaption(const CameraState& st) {
    return st.printtype == kStringedChords ? "STRINGED INSTRUMENTS" : "KEYBOARD / PIANO";
}

std::string lblleftcaption(const CameraState& st) {
    if (st.printtype == kKeyboardChords) {
        // Seven snapshots leave 3; from ten on, the count stays at 0 and the caption says the roll
        // is finished.
        const int left = st.snapcount < 10 ? 10 - st.snapcount : 0;
        return left != 0 ? "Snapshots Left: " + std::to_string(left)
                         : std::string("Snapshots Left: Roll finished");
    }
    static constexpr std::array<std::string_view, 4> kByRows = {"3 or more", "2 or more",
                                                                "1 or more", "maybe more"};
    // The range check guards the array index: rowcount 0 reads "3 or more", 3 reads "maybe more",
    // and 4 is past the table.
    const std::string_view rest =
        st.rowcount >= 0 && st.rowcount < 4 ? kByRows[st.rowcount] : "roll finished";
    return "Snapshots Left:  " + std::string(rest);
}

}  // namespace print
