/*
 * Draws one chord shape as strokes, dots, bars and captions added to a Drawing. The grid's size
 * and row count come first, and xOf and dotY then turn strings and frets into positions for the
 * marks, dots and barre. Nothing already in the drawing is removed, so several boxes can share one
 * at different places.
 */
#include "shapes/box_drawing.h"

#include <algorithm>

namespace shapes {

namespace {

// Measured down from the box's top: name from 0 to 240, marks from 270 to 480, grid from 510.
constexpr int kNameHeight = 240, kMarkTop = 270, kMarkHeight = 210, kNutTop = 510;
constexpr int kFretGap = 270, kDotRadius = 95;

int stringGap(int strings) {
    return strings <= 6 ? 180 : strings == 7 ? 155 : 135;
}

}  // namespace

void drawBox(Drawing& d, const ChordShape& shape, const std::string& name, bool leftHanded,
             int left, int top) {
    const int n = shape.strings;
    if (n < 2) return;
    const int gap = stringGap(n);
    const int gridWidth = (n - 1) * gap;
    // The base fret is written left of the grid; the grid is centred in the rest.
    const int x0 = left + 300 + (kBoxWidth - 400 - gridWidth) / 2;
    // Left-handed with six strings, string 0 goes to x0 + 900 and string 5 to x0.
    const auto xOf = [&](int string) { return x0 + gap * (leftHanded ? n - 1 - string : string); };
    // At least four rows: base fret 1 with highest fret 3 gives 4, base fret 5 with highest fret 9
    // gives 5.
    const int rows = std::max(4, highestFret(shape) - shape.baseFret + 1);
    const int y0 = top + kNutTop, y1 = y0 + rows * kFretGap;

    d.captions.push_back({x0 + gridWidth / 2, top, kNameHeight, name, true});
    for (int r = 0; r <= rows; ++r) {
        const int y = y0 + r * kFretGap;
        // The top line is thick, as the nut, when the grid starts at fret 1.
        d.strokes.push_back({x0, y, x0 + gridWidth, y, r == 0 && shape.baseFret == 1 ? 3 : 1});
    }
    for (int i = 0; i < n; ++i) d.strokes.push_back({xOf(i), y0, xOf(i), y1, 1});
    const auto dotY = [&](int fret) {
        return y0 + (fret - shape.baseFret) * kFretGap + kFretGap / 2;
    };
    if (shape.barre.fret != 0) {
        // The mirrored view swaps the two ends, hence min and abs.
        const int a = xOf(shape.barre.first), b = xOf(shape.barre.last);
        d.bars.push_back({std::min(a, b) - kDotRadius, dotY(shape.barre.fret) - kDotRadius,
                          std::abs(a - b) + 2 * kDotRadius, 2 * kDotRadius});
    }
    for (int i = 0; i < n; ++i) {
        const int f = shape.frets[static_cast<std::size_t>(i)];
        if (f <= 0) {
            d.captions.push_back({xOf(i), top + kMarkTop, kMarkHeight, f == 0 ? "o" : "x"});
            continue;
        }
        const int finger = shape.fingers[static_cast<std::size_t>(i)];
        // Finger 1 at another fret than the barre's still gets its own dot.
        const bool underBarre = shape.barre.fret == f && finger == 1;
        if (!underBarre) d.dots.push_back({xOf(i), dotY(f), kDotRadius});
        // On a barre the finger is written once, on its middle.
        if (!underBarre)
            d.captions.push_back({xOf(i), dotY(f) - 105, 210, std::to_string(finger), false, true});
    }
    if (shape.barre.fret != 0)
        d.captions.push_back({(xOf(shape.barre.first) + xOf(shape.barre.last)) / 2,
                              dotY(shape.barre.fret) - 105, 210, "1", false, true});
    if (shape.baseFret != 1)
        d.captions.push_back(
            {x0 - 280, y0 + kFretGap / 2 - 105, 210, std::to_string(shape.baseFret) + "fr"});
    d.width = std::max(d.width, left + kBoxWidth);
    d.height = std::max(d.height, top + kBoxHeight);
}

}  // namespace shapes
