// Where the fretboard's cells, its drawing and the capo bar lie, in twips, as the main window is
// designed. Only data and lookups: the window procedures apply them to the controls.
//
// Right-handed values are stored; the left-handed view mirrors every rectangle about the middle
// of the window (mirroredLeft), except the lines, whose left-handed ends are listed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "forms/string_layout.h"

namespace forms {

inline constexpr int kClientWidth = 10335;  // the main window's client area
inline constexpr int kPositionCount = 20;   // the nut column and frets 1 to 19
inline constexpr int kCellHeight = 285;

// The left-handed Left of a rectangle: 10335 - left - width.
constexpr int mirroredLeft(int left, int width) {
    return kClientWidth - left - width;
}

// Left and width of the cell column at a position 0..19; 0 for a position outside.
int columnLeft(int position, bool leftHanded);
int columnWidth(int position);

// Top of string s's cells in a layout, hidden strings included; 0 for s outside 0..5.
int stringTop(StringLayout layout, int s);
// Whether the cell of string s at a position shows in a layout.
bool cellVisible(StringLayout layout, int s, int position);

// ---- The drawing beneath the cells ----

inline constexpr std::uint32_t kBrown = 0x0040C0;  // 0x00BBGGRR: red 192, green 64, blue 0
// The nut, the twelfth-fret bar, the position dots and the banjo's nut are drawn solid.
inline constexpr std::uint32_t kDarkGray = 0x202020;

enum class ShapeKind { Rectangle, Circle };

struct ShapeSpec {
    std::string_view name;
    int left, top, width, height;  // right-handed design geometry
    ShapeKind kind;
    bool filled;
    std::uint32_t fill;  // meaningful when filled
    bool layoutSized;    // Top and Height belong to the layout, not to the view
};

struct LineSpec {
    std::string_view name;
    int x1, y1, x2, y2;  // right-handed end points
    int leftX1, leftX2;  // left-handed x of the ends; y stays
};

struct LabelSpec {
    std::string_view name;
    std::string_view caption;
    int left, top, width, height;  // right-handed; mirrored like the shapes
};

std::span<const ShapeSpec> drawingShapes();
std::span<const LineSpec> drawingLines();
std::span<const LabelSpec> drawingLabels();  // Label9 first, then the fret numbers

// Lookups by control name; nullptr when the drawing has no such control.
const ShapeSpec* findShape(std::string_view name);
const LineSpec* findLine(std::string_view name);
const LabelSpec* findLabel(std::string_view name);

// The pegs and string ends of the top row and of the bottom row, shown or hidden together.
inline constexpr std::array<std::string_view, 5> kRow0Group = {"Shape21", "Shape22", "Shape33",
                                                               "Line2", "Line12"};
inline constexpr std::array<std::string_view, 4> kRow5Group = {"Shape15", "Shape16", "Shape34",
                                                               "Line13"};

// What a layout shows of the drawing and where its layout-sized shapes lie.
struct LayoutDrawing {
    bool row0Visible;  // kRow0Group
    bool row5Visible;  // kRow5Group
    bool line7Visible;
    int nutTop, nutHeight;          // Shape5
    int twelfthTop, twelfthHeight;  // Shape6
    int bridgeTop;                  // Shape4
    int bodyEndTop;                 // Shape28
    bool banjoVisible;              // banjo1, banjo2
};

const LayoutDrawing& layoutDrawing(StringLayout layout);

// ---- The capo bar: a yellow bar with a black stripe down its middle ----

inline constexpr int kCapoTop = 5520;
inline constexpr int kCapoHeight = 1695;
inline constexpr int kCapoWidth = 375;         // capo
inline constexpr int kCapoStripeWidth = 135;   // capo2
inline constexpr int kCapoStripeOffset = 120;  // capo2's Left from capo's Left
inline constexpr int kCapoHiddenLeft = 1680;   // where the hidden bar is parked
inline constexpr std::uint32_t kCapoFill = 0x00FFFF;
inline constexpr std::uint32_t kCapoStripeFill = 0x000000;

// The capo bar's Left at a fret 1..15; kCapoHiddenLeft for fret 0 or any other fret.
int capoLeft(int fret, bool leftHanded);

}  // namespace forms
