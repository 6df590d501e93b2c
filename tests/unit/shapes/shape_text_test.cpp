/*
 * Checks the text made from a finished shape: the drawn chord box and the ChordPro lines. shapeOf
 * builds each shape from a list of frets without asking the finder, so these tests do not depend
 * on which shapes it returns or in what order. The fingers and the base fret still come from
 * placeFingers and boxBaseFret, so a change in either shows up here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shapes/fingers.h"
#include "shapes/shape_finder.h"
#include "shapes/shape_text.h"

namespace {

using Lines = std::vector<std::string>;

// Frets are listed bass side first and must be in place before placeFingers works on them. A shape
// it cannot finger is reported as a failure, but the shape is still returned and the test goes on.
shapes::ChordShape shapeOf(std::vector<int> frets) {
    shapes::ChordShape shape;
    shape.strings = static_cast<int>(frets.size());
    for (std::size_t i = 0; i < frets.size(); ++i) shape.frets[i] = frets[i];
    EXPECT_TRUE(shapes::placeFingers(shape));
    shape.baseFret = shapes::boxBaseFret(shape);
    return shape;
}

// Lets a list of frets read like the printed shape, with x for a muted string.
constexpr int x = shapes::kMuted;

TEST(ShapeText, BoxesShowMarksFingersBarreAndBaseFret) {
    struct Row {
        const char* label;
        std::vector<int> frets;
        bool leftHanded;
        Lines lines;
    };
    // String i stands in column 2i, so the open strings 3 and 5 of C are marked in columns 6 and
    // 10; left-handed boxes mirror this. A line of = signs is the nut, a line of dashes a box that
    // starts higher up. With base fret 5, fret 7 falls in the third row, 7 - 5 + 1.
    const Row rows[] = {
        {"open C",
         {x, 3, 2, 0, 1, 0},
         false,
         {"C", "x     o   o", "===========", "| | | | 1 |", "| | 2 | | |", "| 3 | | | |",
          "| | | | | |"}},
        {"open C left-handed",
         {x, 3, 2, 0, 1, 0},
         true,
         {"C", "o   o     x", "===========", "| 1 | | | |", "| | | 2 | |", "| | | | 3 |",
          "| | | | | |"}},
        {"D barre at the fifth fret",
         {x, 5, 7, 7, 7, 5},
         false,
         {"C", "x          ", "-----------", "| 1-------1  5fr", "| | | | | |", "| | 2 3 4 |",
          "| | | | | |"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(shapes::boxLines(shapeOf(row.frets), "C", row.leftHanded), row.lines)
            << row.label;
}

TEST(ShapeText, ChordProCountsFretsFromTheBaseFret) {
    // The base fret itself counts as 1, so fret 7 with base fret 5 is written 3. Muted strings
    // stay x.
    EXPECT_EQ(shapes::chordProDefine(shapeOf({x, 5, 7, 7, 7, 5}), "D"),
              "{define: D base-fret 5 frets x 1 3 3 3 1 fingers 0 1 2 3 4 1}");
    EXPECT_EQ(shapes::chordProDefine(shapeOf({x, 3, 2, 0, 1, 0}), "C"),
              "{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}");
    // The tuning names the open keys without the capo: 67, 60, 64, 69 are G, C, E, A. The shape is
    // that of C and sounds D two frets up, and the sheet prints the name it is given.
    const shapes::Instrument capo{{67, 60, 64, 69}, -1, 2};
    EXPECT_EQ(shapes::chordProSheet({shapeOf({0, 0, 0, 3})}, {"D"}, capo, 0),
              "{comment: tuning G C E A, capo 2}\n"
              "{define: D base-fret 1 frets 0 0 0 3 fingers 0 0 0 1}\n");
}

}  // namespace
