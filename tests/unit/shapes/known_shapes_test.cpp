/*
 * Runs the shape finder on preset tunings and compares its results with shapes that players know.
 * A test builds its instrument with presetInstrument and its chord with chordOn, passes both to
 * findShapes, and compares the frets and fingers as text. The order of the returned shapes is part
 * of what is checked: the familiar ones must be among the first three, and inversions must come
 * last. Further tests cover the barre, the capo and the setting that forbids open strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preset_instrument.h"
#include "shapes/shape_finder.h"
#include "shapes/shape_text.h"
#include "theory/chord_types.h"

namespace {

// The type is an index into kChordTypes and is not range-checked here. The offsets are added to
// the root and reduced to 0 to 11, so A major, root 9 with offsets 0, 4 and 7, becomes 9, 1, 4.
// The notes stay in the order of the offsets, root first, not sorted.
shapes::Chord chordOn(int root, int type) {
    shapes::Chord chord{{}, root, type};
    const theory::ChordType& t = theory::kChordTypes[static_cast<std::size_t>(type)];
    for (int i = 0; i < t.count; ++i) chord.notes.push_back((root + t.offsets[i]) % 12);
    return chord;
}

// Keeps the finder's order and returns fewer than three texts when it finds fewer shapes.
std::vector<std::string> firstThree(const shapes::Chord& chord, const shapes::Instrument& inst) {
    std::vector<std::string> frets;
    for (const shapes::ChordShape& shape : shapes::findShapes(chord, inst, {}))
        if (frets.size() < 3) frets.push_back(shapes::fretsText(shape));
    return frets;
}

// Positions in theory::kChordTypes, so reordering that table would make these tests ask for other
// chords.
constexpr int kMajor = 0, kMinor = 1, kSeventh = 3;

// The shapes every chord book opens with, which players expect among the first three.
TEST(KnownShapes, AreAmongTheFirstThree) {
    struct Row {
        const char* label;
        const char* family;
        const char* tuning;
        int root, type;
        const char* frets;
        const char* fingers;
    };
    const Row rows[] = {
        {"guitar C", "GUITAR", "Standard 6 or 12 string", 0, kMajor, "x 3 2 0 1 0", "0 3 2 0 1 0"},
        {"guitar A", "GUITAR", "Standard 6 or 12 string", 9, kMajor, "x 0 2 2 2 0", "0 0 1 2 3 0"},
        {"guitar G", "GUITAR", "Standard 6 or 12 string", 7, kMajor, "3 2 0 0 0 3", "2 1 0 0 0 3"},
        {"guitar E", "GUITAR", "Standard 6 or 12 string", 4, kMajor, "0 2 2 1 0 0", "0 2 3 1 0 0"},
        {"guitar D", "GUITAR", "Standard 6 or 12 string", 2, kMajor, "x x 0 2 3 2", "0 0 0 1 3 2"},
        {"guitar Am", "GUITAR", "Standard 6 or 12 string", 9, kMinor, "x 0 2 2 1 0", "0 0 2 3 1 0"},
        {"guitar Em", "GUITAR", "Standard 6 or 12 string", 4, kMinor, "0 2 2 0 0 0", "0 1 2 0 0 0"},
        {"guitar Dm", "GUITAR", "Standard 6 or 12 string", 2, kMinor, "x x 0 2 3 1", "0 0 0 2 3 1"},
        {"guitar F barre", "GUITAR", "Standard 6 or 12 string", 5, kMajor, "1 3 3 2 1 1",
         "1 3 4 2 1 1"},
        {"guitar Bm barre", "GUITAR", "Standard 6 or 12 string", 11, kMinor, "x 2 4 4 3 2",
         "0 1 3 4 2 1"},
        {"ukulele C", "UKULELE", "Soprano Ukulele", 0, kMajor, "0 0 0 3", "0 0 0 1"},
        {"ukulele G", "UKULELE", "Soprano Ukulele", 7, kMajor, "0 2 3 2", "0 1 3 2"},
        {"ukulele F", "UKULELE", "Soprano Ukulele", 5, kMajor, "2 0 1 0", "2 0 1 0"},
        {"ukulele Am", "UKULELE", "Soprano Ukulele", 9, kMinor, "2 0 0 0", "1 0 0 0"},
        {"ukulele Dm", "UKULELE", "Soprano Ukulele", 2, kMinor, "2 2 1 0", "2 3 1 0"},
        {"ukulele G7", "UKULELE", "Soprano Ukulele", 7, kSeventh, "0 2 1 2", "0 2 1 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const shapes::Instrument inst = shapes_test::presetInstrument(row.family, row.tuning);
        // presetInstrument returns an empty instrument when the family or tuning is not in the
        // catalogue. Stopping here keeps a misspelt row from being reported as a missing shape.
        ASSERT_FALSE(inst.openKeys.empty());
        const std::vector<shapes::ChordShape> found =
            shapes::findShapes(chordOn(row.root, row.type), inst, {});
        bool seen = false;
        // The rank counts, not just the presence: a known shape in fourth place leaves seen false.
        // The fingers are compared only once the frets match, since another shape has its own
        // fingering.
        for (std::size_t i = 0; i < found.size() && i < 3; ++i) {
            if (shapes::fretsText(found[i]) != row.frets) continue;
            seen = true;
            EXPECT_EQ(shapes::fingersText(found[i]), row.fingers);
        }
        EXPECT_TRUE(seen) << "first three: "
                          << ::testing::PrintToString(
                                 firstThree(chordOn(row.root, row.type), inst));
    }
}

TEST(KnownShapes, ABarreIsOneFingerAcrossItsStrings) {
    const shapes::Instrument guitar =
        shapes_test::presetInstrument("GUITAR", "Standard 6 or 12 string");
    for (const shapes::ChordShape& shape : shapes::findShapes(chordOn(5, kMajor), guitar, {})) {
        if (shapes::fretsText(shape) != "1 3 3 2 1 1") continue;
        // The barre lies at fret 1 and runs from string 0 to string 5. The strings between them
        // may be stopped higher up by other fingers, as the 3 3 2 in the middle of this shape are.
        EXPECT_EQ(shape.barre, (shapes::Barre{1, 0, 5}));
        return;
    }
    // Reached only when the loop ends without meeting the F shape, so a finder that drops it fails
    // instead of passing with nothing checked.
    FAIL() << "no F barre";
}

TEST(KnownShapes, InversionsComeAfterEveryRootShapeAndOnlyWhenAsked) {
    const shapes::Instrument guitar =
        shapes_test::presetInstrument("GUITAR", "Standard 6 or 12 string");
    const shapes::Chord c = chordOn(0, kMajor);
    for (const shapes::ChordShape& shape : shapes::findShapes(c, guitar, {}))
        EXPECT_FALSE(shape.inversion) << shapes::fretsText(shape);
    shapes::FinderSettings withInversions;
    withInversions.inversions = true;
    const std::vector<shapes::ChordShape> all = shapes::findShapes(c, guitar, withInversions);
    bool inversionSeen = false;
    for (const shapes::ChordShape& shape : all) {
        // After the first inversion each later shape must be one too; a root shape behind it
        // fails. The check at the end makes sure that at least one inversion turned up, without
        // which this loop would prove nothing.
        EXPECT_TRUE(!inversionSeen || shape.inversion) << shapes::fretsText(shape);
        inversionSeen = inversionSeen || shape.inversion;
    }
    EXPECT_TRUE(inversionSeen);
}

TEST(KnownShapes, ACapoIsTheNutAndShapesAreCountedFromIt) {
    // With the capo at 2, the open C shape sounds D and is printed as the C shape.
    const shapes::Instrument capo2 =
        shapes_test::presetInstrument("GUITAR", "Standard 6 or 12 string", 2);
    // Frets count from the capo, so the A string, key 45, sounds 45 + 2 + 3 = 50 at fret 3, which
    // is a D. The finder is asked for D, root 2, and must still answer with the frets of the open
    // C shape.
    const std::vector<std::string> d = firstThree(chordOn(2, kMajor), capo2);
    EXPECT_NE(std::find(d.begin(), d.end(), "x 3 2 0 1 0"), d.end()) << ::testing::PrintToString(d);
}

TEST(KnownShapes, NoOpenStringsMeansEveryStringIsMutedOrStopped) {
    const shapes::Instrument guitar =
        shapes_test::presetInstrument("GUITAR", "Standard 6 or 12 string");
    shapes::FinderSettings closed;
    closed.openStrings = false;
    const std::vector<shapes::ChordShape> found =
        shapes::findShapes(chordOn(0, kMajor), guitar, closed);
    // An empty result would let the loop below pass without checking a single string. Muted
    // strings pass it because kMuted differs from 0, the value of an open string.
    ASSERT_FALSE(found.empty());
    for (const shapes::ChordShape& shape : found)
        for (int i = 0; i < shape.strings; ++i) EXPECT_NE(shape.frets[i], 0);
}

}  // namespace
