#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "camera_fixture.h"
#include "print/chord_row.h"
#include "print/chord_snap.h"
#include "print/piano_text.h"

namespace {

using print_test::guitar;
using print_test::joined;
using print_test::name;

constexpr std::uint32_t kDark = 0x808080, kLight = 0xC0C0C0;

// Keys 0 to 11 are painted dark and 12 to 24 light. Unmarked black keys get a resting colour of
// their own, which the drawing must not take for a mark.
print::CameraInput keyboard(std::initializer_list<int> marked,
                            std::string_view view = "Right Hand") {
    auto in = guitar(view);
    for (int k : marked) in.keyColor[k] = k < 12 ? kDark : kLight;
    for (std::size_t k = 0; k < in.keyColor.size(); ++k) {
        const bool black = k % 12 == 1 || k % 12 == 3 || k % 12 == 6 || k % 12 == 8 || k % 12 == 10;
        if (black && in.keyColor[k] == print_test::kRest) in.keyColor[k] = 0xE0E0E0;
    }
    return in;
}

print::CameraState keyboardState() {
    print::CameraState st;
    st.printtype = print::kKeyboardChords;
    return st;
}

TEST(KeyboardChordText, CMajorMakesTheKeyboardPageInEitherView) {
    for (const char* view : {"Right Hand", "Left Hand"}) {
        SCOPED_TRACE(view);
        auto st = keyboardState();
        std::string page;
        auto in = keyboard({0, 4, 7, 12, 16, 19}, view);
        name(in, "C", "major", {"C", "E", "G"});
        ASSERT_TRUE(print::chordsnap(st, page, in));
        // Fifteen white keys with a bar on each side take 2 * 15 + 1 = 31 columns.
        EXPECT_EQ(st.snapwidth, 31);
        EXPECT_EQ(st.snaplines[0], "");
        print::printfill(st, page, in.instrument);
        // One golden page serves both views, so nothing on a keyboard page may depend on the view.
        EXPECT_EQ(page, print_test::golden("keyboard_c_major_page.txt"));
    }
}

TEST(KeyboardChordText, BlackKeysAreMarkedOnTheirOwnLine) {
    auto st = keyboardState();
    print::pianoprint(st, keyboard({6, 10, 13, 18, 22}).keyColor);
    EXPECT_EQ(joined(st.snaplines, 1, 6), print_test::golden("black_keys_drawing.txt"));
}

TEST(KeyboardChordText, MarksChangeSignBetweenTheOctaves) {
    const struct {
        const char* name;
        std::initializer_list<int> keys;
        const char* whiteLine;
    } rows[] = {
        {"no key marked", {}, "| | | | | | | | | | | | | | | |"},
        {"B, the next C and the top C", {11, 12, 24}, "| | | | | | |*|+| | | | | | |+|"},
    };
    for (const auto& r : rows) {
        auto st = keyboardState();
        print::pianoprint(st, keyboard(r.keys).keyColor);
        EXPECT_EQ(st.snaplines[4], r.whiteLine) << r.name;
        EXPECT_EQ(st.snaplines[2], print::kPianoTemplate[2]) << r.name;
    }
}

TEST(KeyboardChordText, ANameWiderThanTheKeyboardAbandonsTheSnapshot) {
    auto st = keyboardState();
    std::string page;
    auto in = keyboard({0});
    name(in, "C", std::string(30, 'x'), {"C"});  // 32 characters
    EXPECT_FALSE(print::chordsnap(st, page, in));
    EXPECT_TRUE(print::rowEmpty(st));
    // An abandoned snapshot still counts, although the row gets nothing from it.
    EXPECT_EQ(st.snapcount, 1);
}

}  // namespace
