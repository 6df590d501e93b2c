// A chord box as a drawing: strings and frets as lines, a round dot per stopped string with its
// finger, a barre as one bar, "x" and "o" above the nut, the base fret beside the first row and
// the name above; mirrored for the left-handed view. The window, the PDF chart and the SVG all
// draw from this one description. Units are twips (1/1440 inch).
#pragma once

#include <string>
#include <vector>

#include "shapes/chord_shape.h"

namespace shapes {

struct Stroke {
    int x1, y1, x2, y2;
    int width;  // in pixels of the window: 1 for a line, 3 for the nut
};
struct Dot {
    int cx, cy, radius;
};
struct Bar {
    int left, top, width, height;
};
// A line of text centred on cx, in a box from top of height.
struct Caption {
    int cx, top, height;
    std::string text;
    bool bold = false;
    bool onDot = false;  // white, on a dot or the barre
};

struct Drawing {
    int width = 0, height = 0;
    std::vector<Stroke> strokes;
    std::vector<Dot> dots;
    std::vector<Bar> bars;
    std::vector<Caption> captions;
};

// The most a box needs: for the controls a window keeps for one box.
inline constexpr int kBoxStrokes = kMaxStrings + 7;
inline constexpr int kBoxCaptions = 2 * kMaxStrings + 2;

// The size of every box, whatever its shape: so that boxes line up in rows.
inline constexpr int kBoxWidth = 1500, kBoxHeight = 2250;

// Adds the box of a shape with its top left corner at (left, top).
void drawBox(Drawing& drawing, const ChordShape& shape, const std::string& name, bool leftHanded,
             int left, int top);

}  // namespace shapes
