/*
 * Checks the caption texts made from a CameraState whose fields are set by hand, so no chord is
 * snapped here. The print type decides which count the captions go by, and allclear resets the
 * counts, the row and the page but leaves that type alone.
 */
#include "print/camera_readouts.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraReadouts, SnapshotsLeftByKind) {
    // Keyboard chords go by snapcount against a roll of 10: 3 taken leave 7, and from 10 on the
    // roll is finished. Strings go by the rows written instead, so their snapcount stays at 7
    // throughout.
    const struct {
        const char* name;
        std::uint8_t printtype;
        std::int16_t snapcount, rowcount;
        const char* caption;
    } rows[] = {
        {"keyboard after 3", 1, 3, 0, "Snapshots Left: 7"},
        {"keyboard after 9", 1, 9, 0, "Snapshots Left: 1"},
        {"keyboard after 10", 1, 10, 0, "Snapshots Left: Roll finished"},
        {"keyboard after 12", 1, 12, 3, "Snapshots Left: Roll finished"},
        {"strings, rows waiting", 0, 7, 0, "Snapshots Left:  3 or more"},
        {"strings, 1 row", 0, 7, 1, "Snapshots Left:  2 or more"},
        {"strings, 2 rows", 0, 7, 2, "Snapshots Left:  1 or more"},
        {"strings, 3 rows", 0, 7, 3, "Snapshots Left:  maybe more"},
        {"strings, 4 rows", 0, 7, 4, "Snapshots Left:  roll finished"},
    };
    for (const auto& r : rows) {
        print::CameraState st;
        st.printtype = r.printtype;
        st.snapcount = r.snapcount;
        st.rowcount = r.rowcount;
        EXPECT_EQ(print::lblleftcaption(st), r.caption) << r.name;
    }
}

TEST(CameraReadouts, CountsAndLastNamesAfterAClear) {
    print::CameraState st;
    st.printtype = print::kKeyboardChords;
    st.snapcount = 5;
    st.rowcount = 2;
    st.snaplines[7] = "C major   ";
    st.rowlines[2] = "x";
    st.pagetext = "page";
    print::allclear(st);
    EXPECT_TRUE(print::rowEmpty(st));
    EXPECT_EQ(st.pagetext, "");
    EXPECT_EQ(st.printtype, print::kKeyboardChords) << "the kind stays";
    EXPECT_EQ(print::lbltakencaption(st), "Chord Snapshots taken so far = 0");
    st.snaplines[7] = "C major   ";
    st.snaplines[8] = "          ";
    EXPECT_EQ(print::lbllastcaption(st), "Last snapshot:  C major   ,            ");
    EXPECT_EQ(print::lbltypecaption(st), "KEYBOARD / PIANO");
}

}  // namespace
