#include <gtest/gtest.h>

#include <array>
#include <string>

#include "camera_fixture.h"
#include "print/chord_row.h"
#include "print/chord_snap.h"
#include "print/fret_text.h"

namespace {

using print_test::guitar;
using print_test::joined;
using print_test::mark;
using print_test::name;

// C major and G major of the guitar page, alternates shown, 72 characters, spacing 4.
void cMajor(print::CameraInput& in) {
    name(in, "C", "major", {"C", "E", "G"});
    // The highest mark is at fret 3, so this chord is 2 * 3 + 4 = 10 characters wide.
    mark(in, {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 0}}, {{0, 3}, {5, 3}});
}
void gMajor(print::CameraInput& in) {
    name(in, "G", "major", {"G", "B", "D"});
    // The light mark at fret 4 lies above the highest dark one at 3, so here an alternate sets the
    // width: 2 * 4 + 4 = 12.
    mark(in, {{0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 3}}, {{1, 3}, {2, 4}});
}

TEST(StringChordText, TwoChordsSideBySideMakeTheGuitarPage) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    cMajor(in);
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.primaryfret, (std::array<std::uint8_t, 6>{0, 1, 0, 2, 3, 0}));
    // A 0 here means no alternate, whereas a 0 in primaryfret is the open string.
    EXPECT_EQ(st.alternatefret, (std::array<std::uint8_t, 6>{3, 0, 0, 0, 0, 3}));
    EXPECT_EQ(st.rowwidth, 10);
    gMajor(in);
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.maxfret, 4);
    EXPECT_EQ(st.snapwidth, 12);
    // 10 + 4 + 12 = 26, well within the 72 characters of a line.
    EXPECT_EQ(st.rowwidth, 26);
    EXPECT_EQ(page, "") << "the row fits: nothing is written yet";

    print::printfill(st, page, in.instrument);
    EXPECT_EQ(page, print_test::golden("guitar_page.txt"));
    EXPECT_EQ(st.rowcount, 1);
    EXPECT_EQ(st.snapcount, 2);
    EXPECT_TRUE(print::rowEmpty(st));
}

TEST(StringChordText, LeftHandedViewMirrorsTheDiagramButNotTheNames) {
    print::CameraState st;
    std::string page;
    auto in = guitar("Left Hand");
    cMajor(in);
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(joined(st.snaplines, 0, 6), print_test::golden("left_hand_c_major.txt"));
    EXPECT_EQ(st.snaplines[7], "C major   ");
    EXPECT_EQ(st.snaplines[9], "C E G     ");
}

TEST(StringChordText, FretNumbersSitUnderTheirMarks) {
    // Every fret has two columns behind the two for the string name. A one-digit number leaves a
    // blank in its pair, while 10, 11 and 12 fill theirs and run together. For the left-handed
    // view the digits of those three are swapped beforehand, because mirroring the line turns them
    // round again: 011121 comes out as 121110.
    const struct {
        const char* name;
        int maxfret;
        bool left;
        const char* line;
    } rows[] = {
        {"open only", 0, false, "  0"},
        {"three frets", 3, false, "  0 1 2 3"},
        {"ten gets an extra blank", 10, false, "  0 1 2 3 4 5 6 7 8 9 10"},
        {"twelve right", 12, false, "  0 1 2 3 4 5 6 7 8 9 101112"},
        {"twelve left, before mirroring", 12, true, "  0 1 2 3 4 5 6 7 8 9 011121"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(print::fretNumberLine(r.maxfret, r.left), r.line) << r.name;
    }
}

TEST(StringChordText, TwelveFretsReadRightInBothViews) {
    for (const char* view : {"Right Hand", "Left Hand"}) {
        SCOPED_TRACE(view);
        print::CameraState st;
        std::string page;
        auto in = guitar(view);
        mark(in, {{0, 12}});
        ASSERT_TRUE(print::chordsnap(st, page, in));
        // 2 * 12 + 4 = 28, so the last fret number ends exactly at the edge of the snapshot.
        EXPECT_EQ(st.snapwidth, 28);
        EXPECT_EQ(st.snaplines[6], std::string(view) == "Left Hand"
                                       ? "121110 9 8 7 6 5 4 3 2 1 0  "
                                       : "  0 1 2 3 4 5 6 7 8 9 101112");
    }
}

TEST(StringChordText, LayoutsDrawOnlyTheirStrings) {
    // A string without a mark is drawn as open, with * at fret 0. Strings a layout lacks give an
    // empty line without padding, so the remaining ones keep their line numbers. The banjo's short
    // string is row 5: its first six frets become 12 blanks, and a mark at 7 shows behind them as
    // -|*|.
    const struct {
        const char* name;
        std::uint8_t layout;
        print_test::Cells dark;
        std::array<const char*, 7> lines;
    } rows[] = {
        {"nothing marked", 3, {}, {"E *|", "B *|", "G *|", "D *|", "A *|", "E *|", "  0 "}},
        {"four strings leave rows 0 and 1 empty",
         1,
         {{2, 1}, {3, 0}, {4, 0}, {5, 1}},
         {"", "", "G -|*|", "D *|-|", "A *|-|", "E -|*|", "  0 1 "}},
        {"five strings leave row 0 empty",
         2,
         {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
         {"", "B -|*|", "G *|-|", "D *|-|", "A *|-|", "E *|-|", "  0 1 "}},
        {"banjo's short string hides frets 0 to 5",
         0,
         {{1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 2}},
         {"", "B -|-|*|", "G *|-|-|", "D *|-|-|", "A *|-|-|", "E       ", "  0 1 2 "}},
        {"banjo's short string shows its marks from fret 6",
         0,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 7}},
         {"", "B *|-|-|-|-|-|-|-|", "G *|-|-|-|-|-|-|-|", "D *|-|-|-|-|-|-|-|",
          "A *|-|-|-|-|-|-|-|", "E             -|*|", "  0 1 2 3 4 5 6 7 "}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        print::CameraState st;
        std::string page;
        auto in = guitar();
        in.fretboard.stringlayout = r.layout;
        mark(in, r.dark);
        ASSERT_TRUE(print::chordsnap(st, page, in));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(st.snaplines[i], r.lines[i]) << "line " << i;
    }
}

TEST(StringChordText, NameLinesWidenTheSnapshot) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    in.fretboard.text[0] = "Eb";
    name(in, "C", "", {"C"});
    // Nothing is marked, so the width is the smallest, 2 * 0 + 4 = 4, and the short name lines are
    // padded to it.
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.snaplines[0], "Eb*|") << "a two-character name is used as it is";
    EXPECT_EQ(st.snaplines[8], "    ") << "blank alternate readouts still make a line";
    EXPECT_EQ(st.snaplines[9], "C   ") << "a single note keeps its blank";

    name(in, "Ab", "minor 7th flat 5", {"Ab", "B", "D", "Gb"});
    ASSERT_TRUE(print::chordsnap(st, page, in));
    // "Ab minor 7th flat 5" has 2 + 1 + 16 = 19 characters and outgrows the diagram's 4, so the
    // string lines are padded with 15 blanks.
    EXPECT_EQ(st.snapwidth, 19);
    EXPECT_EQ(st.snaplines[0], "Eb*|               ");
    EXPECT_EQ(st.snaplines[9], "Ab B D Gb          ") << "the note list loses its last blank";
}

TEST(StringChordText, AlternatesStayInsideTheCapoWindowAndBelowTheTopFret) {
    // The search for alternates ends at capo + 4: fret 5 is missed with no capo, found with the
    // capo at 2, and a capo at 15 reaches 19. A string whose dark mark is itself the highest, row
    // 4 at fret 3 here, gets no alternate. An alternate that is found can raise maxfret, as fret 5
    // does.
    const struct {
        const char* name;
        bool show;
        int capo;
        print_test::Cells light;
        std::array<std::uint8_t, 6> alternates;
        int maxfret;
    } rows[] = {
        {"found below the top fret", true, 0, {{0, 2}, {5, 3}}, {2, 0, 0, 0, 0, 3}, 3},
        {"a fret past capo + 4 is not searched", true, 0, {{0, 5}}, {0, 0, 0, 0, 0, 0}, 3},
        {"the capo moves the window", true, 2, {{0, 5}}, {5, 0, 0, 0, 0, 0}, 5},
        {"the row at the top fret gets none", true, 0, {{4, 4}}, {0, 0, 0, 0, 0, 0}, 3},
        {"none when alternates are not shown", false, 0, {{0, 2}}, {0, 0, 0, 0, 0, 0}, 3},
        {"window limited to fret 19", true, 15, {{0, 19}}, {19, 0, 0, 0, 0, 0}, 19},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        print::CameraState st;
        auto in = guitar();
        mark(in, {{0, 0}, {4, 3}}, r.light);
        in.fretboard.capofret = static_cast<std::uint8_t>(r.capo);
        print::chordlength(st, in.fretboard, r.show);
        EXPECT_EQ(st.alternatefret, r.alternates);
        EXPECT_EQ(st.maxfret, r.maxfret);
        // The width follows the raised maxfret, so fret 5 gives 2 * 5 + 4 = 14.
        EXPECT_EQ(st.snapwidth, 2 * r.maxfret + 4);
    }
}

TEST(StringChordText, TooLongALineAbandonsTheSnapshot) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    cMajor(in);
    ASSERT_TRUE(print::chordsnap(st, page, in));
    // A copy of the waiting row, to show that a failed snapshot leaves it untouched.
    const auto row = st.rowlines;

    in.fretboard.text[3] = "Dbb";  // one character too many for its two columns
    EXPECT_FALSE(print::chordsnap(st, page, in));
    // The failed snapshot is counted too, so snapcount can run ahead of the chords that reached a
    // row.
    EXPECT_EQ(st.snapcount, 2);
    EXPECT_EQ(st.rowlines, row);
    EXPECT_EQ(page, "");
    EXPECT_EQ(st.snaplines[2], "G *|-|-|-|") << "lines before the fault are filled";
    // Three characters of name and four frets of two make 11, one over the width of 10. The
    // snapshot lines already hold parts of the failed chord, so after a false return they must not
    // be taken for the last good one.
    EXPECT_EQ(st.snaplines[3], "Dbb-|-|*|-|") << "the faulty line stays as built";
}

}  // namespace
