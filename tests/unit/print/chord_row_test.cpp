/*
 * Follows string chords from chordsnap into the waiting row and on to the page. CameraState
 * carries the row from call to call, with its lines, its width and the count of rows already
 * written, while the caller keeps the page text and hands it in each time. A snapshot either joins
 * the waiting row or has that row written out first, depending on width, string count and the
 * one-chord-per-line setting. A row still waiting at the end reaches the page through printfill.
 */
#include "print/chord_row.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "camera_fixture.h"
#include "print/chord_snap.h"

namespace {

using print_test::guitar;
using print_test::mark;
using print_test::name;

std::vector<std::string> pageLines(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A chord 12 characters wide: its top string marked at fret 4.
void wideChord(print::CameraInput& in, const char* root) {
    name(in, root, "major", {root});
    // Fret 4 sets the width, 2 * 4 + 4 = 12, which is more than a name such as "C major" needs, so
    // a change of root leaves the width alone.
    mark(in, {{0, 4}});
}

TEST(ChordRow, AChordThatDoesNotFitStartsTheNextRow) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    in.settings.charsperline = 40;
    in.settings.chordspacing = 20;  // 12 + 12 + 20 = 44 > 40
    wideChord(in, "C");
    ASSERT_TRUE(print::chordsnap(st, page, in));
    wideChord(in, "D");
    ASSERT_TRUE(print::chordsnap(st, page, in));
    // Only the row with C is written and counted so far; D has opened the next row and waits
    // there.
    EXPECT_EQ(st.rowcount, 1);
    EXPECT_EQ(st.rowlines[7], "D major     ");
    EXPECT_EQ(st.rowwidth, 12);

    print::printfill(st, page, in.instrument);
    const auto lines = pageLines(page);
    // One header line, then 13 lines a row: two empty, three of names, one empty, six strings and
    // the fret numbers, so 1 + 2 * 13 = 27.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "Chords:  GUITAR,  Standard 6 or 12 string,  Right Hand view");
    EXPECT_EQ(lines[1] + lines[2], "") << "two empty lines under the header";
    // The page shows the names first, although rowlines keeps them last, at 7 to 9 behind the
    // strings and fret numbers at 0 to 6.
    EXPECT_EQ(lines[3], "C major     ");
    EXPECT_EQ(lines[6], "") << "one empty line between the names and the strings";
    EXPECT_EQ(lines[13], "  0 1 2 3 4 ");
    EXPECT_EQ(lines[14] + lines[15], "") << "two empty lines between rows";
    EXPECT_EQ(lines[16], "D major     ");
    EXPECT_EQ(page.back(), '\n');
}

TEST(ChordRow, ARowMayGrowPast255Characters) {
    // A settings file may set characters per line beyond the arrows' 145.
    print::CameraState st;
    std::string page;
    auto in = guitar();
    in.settings.charsperline = 300;
    wideChord(in, "C");
    for (int i = 1; i <= 19; ++i) ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.rowwidth, 300) << "19 chords of 12 with 18 gaps of 4 fill the line exactly";
    EXPECT_EQ(st.rowcount, 0);
    // A twentieth chord would need 300 + 4 + 12 = 316 characters, so the full row is written and
    // this chord opens a new one.
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.rowcount, 1);
    EXPECT_EQ(st.rowwidth, 12);
}

TEST(ChordRow, OneChordPerLineWritesEverySnapshot) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    in.settings.onechordperline = true;
    for (const char* root : {"C", "D", "E"}) {
        wideChord(in, root);
        ASSERT_TRUE(print::chordsnap(st, page, in));
        EXPECT_TRUE(print::rowEmpty(st)) << root;
    }
    EXPECT_EQ(st.rowcount, 3);
    // No printfill is needed, since each snapshot left the row empty: a header and three rows of
    // 13 lines.
    EXPECT_EQ(pageLines(page).size(), 1u + 3 * 13);
}

TEST(ChordRow, TickingOneChordPerLineWritesTheWaitingRowFirst) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    wideChord(in, "C");
    ASSERT_TRUE(print::chordsnap(st, page, in));
    ASSERT_TRUE(print::chordsnap(st, page, in));
    in.settings.onechordperline = true;
    wideChord(in, "D");
    // The setting counts at the moment of the snapshot: both C chords leave together as one row,
    // then D is written as a row of its own.
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.rowcount, 2) << "the two waiting chords, then the new one";
    EXPECT_NE(page.find("C major         C major"), std::string::npos) << page;
    EXPECT_NE(page.find("D major"), std::string::npos) << page;
}

TEST(ChordRow, OnlyASnapshotWithNoMoreStringsThanTheRowJoinsIt) {
    // Layout 0 is the banjo with five strings; 1, 2 and 3 have four, five and six.
    const struct {
        const char* name;
        std::uint8_t first, second;
        bool joins;
    } rows[] = {
        {"six after four", 1, 3, false},  {"five after four", 1, 2, false},
        {"six after banjo", 0, 3, false}, {"four after six", 3, 1, true},
        {"four after five", 2, 1, true},  {"banjo after six", 3, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        print::CameraState st;
        std::string page;
        auto in = guitar();
        wideChord(in, "C");
        in.fretboard.stringlayout = r.first;
        ASSERT_TRUE(print::chordsnap(st, page, in));
        in.fretboard.stringlayout = r.second;
        ASSERT_TRUE(print::chordsnap(st, page, in));
        EXPECT_EQ(st.rowcount, r.joins ? 0 : 1);
        // A joined row is 12 + 4 + 12 = 28 wide. The mark on row 0 counts for the width even in a
        // layout that does not draw that row.
        EXPECT_EQ(st.rowwidth, r.joins ? 28 : 12);
    }
}

TEST(ChordRow, LinesTheJoiningSnapshotLacksKeepTheirWidth) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    wideChord(in, "C");
    ASSERT_TRUE(print::chordsnap(st, page, in));
    in.fretboard.stringlayout = 1;
    ASSERT_TRUE(print::chordsnap(st, page, in));
    EXPECT_EQ(st.rowlines[0], "E -|-|-|-|*|");
    EXPECT_EQ(st.rowlines[1], "B *|-|-|-|-|");
    EXPECT_EQ(st.rowlines[2], "G *|-|-|-|-|    G *|-|-|-|-|");
}

TEST(ChordRow, AnEmptyRowWritesOnlyTheHeader) {
    print::CameraState st;
    std::string page;
    auto in = guitar();
    in.instrument.family = "  ABC";
    print::printfill(st, page, in.instrument);
    EXPECT_EQ(page, "Chords:  ABC,  Standard 6 or 12 string,  Right Hand view\n");
    // The header is already on the page, so a second call with nothing waiting adds no text and
    // counts no row.
    print::printfill(st, page, in.instrument);
    EXPECT_EQ(st.rowcount, 0);
    EXPECT_EQ(page, "Chords:  ABC,  Standard 6 or 12 string,  Right Hand view\n");
}

TEST(ChordRow, AFamilyKeepsTwoCharactersWhenBlank) {
    // Leading blanks are dropped only until two characters are left, so five blanks become two,
    // behind the two that always follow the colon.
    EXPECT_EQ(print::pageHeader(0, {"     ", "t", "Left Hand"}),
              "Chords:    ,  t,  Left Hand view\n");
}

}  // namespace
