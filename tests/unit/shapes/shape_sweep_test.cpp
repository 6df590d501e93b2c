/*
 * Sweeps the finder over the whole tuning catalogue and judges its shapes by rules instead of
 * expected lists. fault recomputes from the frets what a shape sounds and how far it reaches, and
 * names the first broken rule; the big sweep and the test with seven and eight strings both rely
 * on it. It must be given the same chord, instrument and settings as the findShapes call it
 * judges. The remaining tests make sure that major chords get a shape on every preset and pin the
 * keys of the short banjo string.
 */
#include <gtest/gtest.h>

#include <string>

#include "preset_instrument.h"
#include "shapes/shape_finder.h"
#include "shapes/shape_text.h"
#include "theory/chord_types.h"

namespace {

using shapes::ChordShape;
using shapes::kMuted;

// Everything a found shape must be, checked against the rules rather than a list.
std::string fault(const ChordShape& shape, const shapes::Chord& chord,
                  const shapes::Instrument& inst, const shapes::FinderSettings& settings) {
    // Bit n of a mask stands for pitch class n, so C major, 0, 4 and 7, is 1 + 16 + 128 = 145.
    // Octaves and doubled notes fall together this way. The notes must lie in 0 to 11.
    int chordMask = 0, sounded = 0, low = 0, high = 0, stopped = 0;
    for (const int n : chord.notes) chordMask |= 1 << n;
    for (int i = 0; i < shape.strings; ++i) {
        const int f = shape.frets[static_cast<std::size_t>(i)];
        if (f == kMuted) continue;
        if (f == 0 && !settings.openStrings) return "an open string";
        if (f > settings.highestFret) return "above the highest fret";
        // Frets are counted from the capo, so the end of the board is checked on capo + f, while
        // highestFret above limits f itself.
        if (inst.capo + f > shapes::kLastFret) return "past the fretboard";
        // An open short string is allowed, hence f > 0. Once stopped, it has to be beyond
        // kShortStringStart, measured from the nut and not from the capo.
        if (i == inst.shortString && f > 0 && inst.capo + f <= shapes::kShortStringStart)
            return "the short string stopped below its first fret";
        const int key = shapes::soundedKey(inst, i, f);
        if (key < 0) return "a string that cannot sound there";
        if (!(chordMask >> (key % 12) & 1)) return "a note not in the chord";
        sounded |= 1 << (key % 12);
        if (f > 0) {
            // A low of 0 means that no stopped string has been met yet. Open strings are left out,
            // as they do not widen the reach of the hand.
            low = low == 0 ? f : std::min(low, f);
            high = std::max(high, f);
            ++stopped;
        }
    }
    int required = chordMask;
    const int fifth = 1 << ((chord.root + 7) % 12);
    // A chord of four or more notes may leave out its fifth. C 7th has the mask 1169 for 0, 4, 7
    // and 10, and without bit 7 it requires 1041. A chord without that note, such as C diminished,
    // has no such bit and loses nothing.
    if (chord.notes.size() >= 4) required &= ~fifth;
    if ((sounded & required) != required) return "a chord note missing";
    // The span counts both end frets: frets 5 to 7 are 3 frets wide. A shape with nothing stopped
    // has no width to check.
    if (stopped > 0 && high - low + 1 > settings.span) return "wider than the span";
    int fingers = 0;
    for (int i = 0; i < shape.strings; ++i) {
        const int finger = shape.fingers[static_cast<std::size_t>(i)];
        const int f = shape.frets[static_cast<std::size_t>(i)];
        // Also covers the muted strings, which the first loop skips: like open ones, they must
        // carry finger 0.
        if ((f > 0) != (finger > 0)) return "a finger on a string not stopped, or none on one";
        if (finger < 0 || finger > 4) return "a fifth finger";
        fingers = std::max(fingers, finger);
    }
    // Four fingers can stop five or more strings only if one of them lies across several; a
    // barre.fret of 0 means there is no barre.
    if (stopped > 4 && shape.barre.fret == 0) return "five stopped strings without a barre";
    if (shape.inversion && !settings.inversions) return "an inversion not asked for";
    return {};
}

// The rules hold for every preset tuning, every chord type on every root, under two sets of
// settings: the defaults, and a capo with a narrow span, a low highest fret, no open strings
// and inversions.
TEST(ShapeSweep, EveryShapeOfEveryPresetKeepsTheRules) {
    shapes::FinderSettings tight;
    tight.span = 3;
    tight.highestFret = 7;
    tight.openStrings = false;
    tight.inversions = true;
    int presets = 0, found = 0;
    for (std::string_view family : strings::kFamilies) {
        for (const strings::Preset& preset : strings::presetsOf(family)) {
            ++presets;
            // Each preset runs under one of the two sets, in turn: odd ones with the defaults and
            // no capo, even ones with the tight settings and the capo at 3. Inserting a preset
            // therefore swaps the settings of all presets after it.
            const bool second = presets % 2 == 0;
            const shapes::FinderSettings settings = second ? tight : shapes::FinderSettings{};
            const shapes::Instrument inst = shapes_test::presetInstrument(preset, second ? 3 : 0);
            for (int type = 0; type < 28; ++type) {
                const theory::ChordType& t = theory::kChordTypes[static_cast<std::size_t>(type)];
                for (int root = 0; root < 12; ++root) {
                    shapes::Chord chord{{}, root, type};
                    for (int i = 0; i < t.count; ++i)
                        chord.notes.push_back((root + t.offsets[i]) % 12);
                    for (const ChordShape& shape : shapes::findShapes(chord, inst, settings)) {
                        ++found;
                        const std::string why = fault(shape, chord, inst, settings);
                        // Ends the whole sweep at the first fault, with the tuning, chord and
                        // frets needed to repeat it.
                        ASSERT_EQ(why, "") << preset.family << preset.listText << ": root " << root
                                           << " " << t.caption << ": " << shapes::fretsText(shape);
                    }
                }
            }
        }
    }
    // An exact count, so a preset added to or removed from the catalogue needs this number
    // changed. It also shows that the loops really reached the presets.
    EXPECT_EQ(presets, 136);
    EXPECT_GT(found, 0);
}

// Every major chord has a shape on every preset, inversions allowed: the finder is not silently
// empty anywhere.
TEST(ShapeSweep, EveryPresetHasAShapeForEveryMajorChord) {
    shapes::FinderSettings settings;
    settings.inversions = true;
    for (std::string_view family : strings::kFamilies)
        for (const strings::Preset& preset : strings::presetsOf(family))
            for (int root = 0; root < 12; ++root) {
                // Root, major third and fifth, reduced to 0 to 11: root 9 gives 9, 1, 4. The last
                // 0 is the index of the major type.
                shapes::Chord chord{{root, (root + 4) % 12, (root + 7) % 12}, root, 0};
                EXPECT_FALSE(
                    shapes::findShapes(chord, shapes_test::presetInstrument(preset), settings)
                        .empty())
                    << preset.listText << " root " << root;
            }
}

TEST(ShapeSweep, TheShortBanjoStringSoundsOpenOrFromItsFirstFret) {
    const shapes::Instrument banjo = shapes_test::presetInstrument("BANJO", "5 string normal");
    // The rows are read from 5 downwards, so the short string of row 5 becomes string 0.
    ASSERT_EQ(banjo.shortString, 0);
    // Its open key is 67. Fret 3 lies before the string begins and gives -1, while fret 6 is one
    // semitone above open, 68. In the same way a capo at 7 raises it by two, to 69.
    EXPECT_EQ(shapes::soundedKey(banjo, 0, 0), 67);
    EXPECT_EQ(shapes::soundedKey(banjo, 0, 3), -1);
    EXPECT_EQ(shapes::soundedKey(banjo, 0, 6), 68);
    // A capo past its first fret covers it too.
    shapes::Instrument capo7 = banjo;
    capo7.capo = 7;
    EXPECT_EQ(shapes::soundedKey(capo7, 0, 0), 69);
    // The open G chord: every string open.
    const std::vector<ChordShape> g = shapes::findShapes({{7, 11, 2}, 7, 0}, banjo, {});
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(shapes::fretsText(g.front()), "0 0 0 0 0");
}

// Four to eight strings: the finder takes any count, not only the fretboard's.
TEST(ShapeSweep, SevenAndEightStringsFindShapes) {
    // The six guitar keys from 40 to 64 with a lower string added at 35, and for eight strings
    // another at 30.
    const shapes::Instrument seven{{35, 40, 45, 50, 55, 59, 64}};
    const shapes::Instrument eight{{30, 35, 40, 45, 50, 55, 59, 64}};
    const shapes::Chord e{{4, 8, 11}, 4, 0};
    for (const shapes::Instrument& inst : {seven, eight}) {
        const std::vector<ChordShape> found = shapes::findShapes(e, inst, {});
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().strings, static_cast<int>(inst.openKeys.size()));
        for (const ChordShape& shape : found) EXPECT_EQ(fault(shape, e, inst, {}), "");
    }
}

}  // namespace
