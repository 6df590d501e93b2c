/*
 * Answers where the parts of the fretboard lie by reading constant tables; it keeps no changing
 * state. The cell lookups give 0 or false outside their range, and left-handed places of cells and
 * capo are computed from the right-handed ones. The drawing is handed out as whole tables for
 * building the window, or one entry at a time by name. Tables that differ by instrument are
 * indexed by the StringLayout value itself, so its enumerators must keep the order of the rows.
 */
#include "forms/fretboard_geometry.h"

#include <algorithm>

namespace forms {

namespace {

struct Column {
    int left, width;
};

// Entry 0 is the nut column, entry n is fret n. Neighbours may overlap slightly: fret 1 ends at
// 1620 + 495 = 2115, while fret 2 starts at 2100.
constexpr std::array<Column, kPositionCount> kColumns = {{
    {1190, 325}, {1620, 495}, {2100, 495}, {2580, 495}, {3060, 495}, {3540, 495}, {4020, 435},
    {4440, 435}, {4860, 435}, {5280, 435}, {5700, 435}, {6120, 435}, {6600, 435}, {7020, 435},
    {7440, 375}, {7800, 375}, {8160, 375}, {8520, 375}, {8880, 375}, {9240, 375},
}};

// Indexed by the layout code: banjo, four, five, six.
constexpr std::array<std::array<int, 6>, 4> kStringTops = {{
    {5640, 5880, 6120, 6360, 6600, 6840},
    {5640, 5880, 5880, 6120, 6360, 6600},
    {5640, 5640, 5880, 6120, 6360, 6600},
    {5640, 5880, 6120, 6360, 6600, 6840},
}};

constexpr int kBanjoShortFret = 5;  // the short string's nut sits at this fret

using K = ShapeKind;

// clang-format off
constexpr ShapeSpec kShapes[] = {
    {"Shape27", 60, 5520, 1145, 1695, K::Rectangle, true, kBrown, false},  // headstock
    // Pegs above the headstock: a head bar and its stem.
    {"Shape21", 920, 5280, 315, 135, K::Rectangle, false, 0, false},
    {"Shape22", 1040, 5400, 75, 135, K::Rectangle, false, 0, false},
    {"Shape23", 540, 5280, 315, 135, K::Rectangle, false, 0, false},
    {"Shape24", 660, 5400, 75, 135, K::Rectangle, false, 0, false},
    {"Shape25", 120, 5280, 315, 135, K::Rectangle, false, 0, false},
    {"Shape26", 240, 5400, 75, 135, K::Rectangle, false, 0, false},
    // Pegs below the headstock.
    {"Shape16", 920, 7320, 315, 135, K::Rectangle, false, 0, false},
    {"Shape15", 1040, 7200, 75, 135, K::Rectangle, false, 0, false},
    {"Shape18", 540, 7320, 315, 135, K::Rectangle, false, 0, false},
    {"Shape17", 660, 7200, 75, 135, K::Rectangle, false, 0, false},
    {"Shape20", 120, 7320, 315, 135, K::Rectangle, false, 0, false},
    {"Shape19", 240, 7200, 75, 135, K::Rectangle, false, 0, false},
    // Peg circles on the headstock.
    {"Shape31", 660, 5760, 135, 255, K::Circle, false, 0, false},
    {"Shape32", 240, 5760, 135, 255, K::Circle, false, 0, false},
    {"Shape29", 660, 6720, 135, 255, K::Circle, false, 0, false},
    {"Shape30", 240, 6720, 135, 255, K::Circle, false, 0, false},
    {"Shape33", 1000, 5640, 135, 255, K::Circle, false, 0, false},
    {"Shape34", 1000, 6840, 135, 255, K::Circle, false, 0, false},
    // Nut and twelfth-fret bars; the design values are the six-string ones.
    {"Shape5", 1500, 5640, 135, 1455, K::Rectangle, true, kDarkGray, true},
    {"Shape6", 6540, 5640, 75, 1455, K::Rectangle, true, kDarkGray, true},
    {"Shape28", 9600, 5480, 675, 1815, K::Rectangle, true, kBrown, true},  // body end
    {"Shape4", 10020, 5340, 255, 2055, K::Rectangle, true, kBrown, true},  // bridge
    // Position dots below frets 3, 5, 7, 9, 15, 17 and the double dot at 12.
    {"Shape7", 2760, 7200, 195, 255, K::Circle, true, kDarkGray, false},
    {"Shape8", 3720, 7200, 195, 255, K::Circle, true, kDarkGray, false},
    {"Shape9", 4560, 7200, 195, 255, K::Circle, true, kDarkGray, false},
    {"Shape10", 5400, 7200, 195, 255, K::Circle, true, kDarkGray, false},
    {"Shape12", 7860, 7200, 195, 255, K::Circle, true, kDarkGray, false},
    {"Shape13", 8640, 7200, 195, 255, K::Circle, true, kDarkGray, false},
    {"Shape11", 6720, 7140, 135, 255, K::Circle, true, kDarkGray, false},
    {"Shape14", 6720, 7260, 135, 255, K::Circle, true, kDarkGray, false},
    // The banjo's short fifth string: its nut at fret 5 and its peg.
    {"banjo1", 3720, 6840, 75, 255, K::Rectangle, true, kDarkGray, false},
    {"banjo2", 3600, 7080, 315, 135, K::Rectangle, false, 0, false},
};

// Each line is level, so swapping its ends changes nothing on screen. The left-handed x values
// cannot simply be replaced by mirroring: 1205 would become 10335 - 1205 = 9130, but Line8 has
// 9075 there.
constexpr LineSpec kLines[] = {
    // String ends on the headstock, rows 0 to 5.
    {"Line12", 1140, 5760, 1205, 5760, 9075, 9195},
    {"Line8", 1205, 6000, 660, 6000, 9675, 9075},
    {"Line9", 1200, 6240, 300, 6240, 10035, 9135},
    {"Line10", 1205, 6480, 300, 6480, 10035, 9015},
    {"Line11", 1200, 6720, 600, 6720, 9735, 9135},
    {"Line13", 1140, 6960, 1205, 6960, 9075, 9195},
    // String ends over the body, rows 0 to 5.
    {"Line2", 9600, 5760, 10260, 5760, 75, 735},
    {"Line3", 9600, 6000, 10260, 6000, 75, 735},
    {"Line4", 9600, 6240, 10260, 6240, 75, 735},
    {"Line5", 9600, 6480, 10260, 6480, 75, 735},
    {"Line6", 9600, 6720, 10260, 6720, 75, 735},
    {"Line7", 9600, 6960, 10260, 6960, 75, 735},
};

// Heights are not part of the design; 255 holds one line of the labels' small font.
constexpr LabelSpec kLabels[] = {
    {"Label9", "", 180, 6000, 975, 255},  // the maker's logo; its text is the window's business
    {"Label11", "1", 1740, 7200, 195, 255},
    {"Label12", "2", 2280, 7200, 195, 255},
    {"Label13", "4", 3240, 7200, 195, 255},
    {"Label14", "6", 4140, 7200, 195, 255},
    {"Label15", "8", 4980, 7200, 195, 255},
    {"Label16", "10", 5820, 7200, 195, 255},
    {"Label17", "11", 6240, 7200, 195, 255},
    {"Label18", "13", 7140, 7200, 195, 255},
    {"Label19", "14", 7560, 7200, 195, 255},
    {"Label20", "16", 8280, 7200, 195, 255},
    {"Label21", "18", 9000, 7200, 195, 255},
    {"Label22", "19", 9360, 7200, 195, 255},
};

// Indexed by the layout code: banjo, four, five, six.
constexpr std::array<LayoutDrawing, 4> kLayoutDrawings = {{
    {false, false, true, 5880, 975, 5880, 1215, 5460, 5600, true},
    {false, false, false, 5880, 975, 5880, 975, 5340, 5480, false},
    {true, false, false, 5640, 1215, 5640, 1215, 5220, 5360, false},
    {true, true, true, 5640, 1455, 5640, 1455, 5340, 5480, false},
}};
// clang-format on

// Right-handed capo Lefts for frets 1 to 15.
constexpr std::array<int, 15> kCapoLefts = {1680, 2160, 2640, 3120, 3600, 4050, 4470, 4890,
                                            5310, 5730, 6150, 6630, 7050, 7440, 7800};

// Exact, case-sensitive match; the first hit wins. The pointer goes into the constant table behind
// the span, so it stays valid after the call.
template <typename Spec>
const Spec* findByName(std::span<const Spec> specs, std::string_view name) {
    const auto it = std::find_if(specs.begin(), specs.end(),
                                 [name](const Spec& spec) { return spec.name == name; });
    return it == specs.end() ? nullptr : &*it;
}

bool validPosition(int position) {
    return position >= 0 && position < kPositionCount;
}

}  // namespace

// Position 0 lies at 1190 right-handed and at 10335 - 1190 - 325 = 8820 left-handed; position 19
// moves from 9240 to 720.
int columnLeft(int position, bool leftHanded) {
    if (!validPosition(position)) return 0;
    const Column& c = kColumns[position];
    return leftHanded ? mirroredLeft(c.left, c.width) : c.left;
}

int columnWidth(int position) {
    return validPosition(position) ? kColumns[position].width : 0;
}

// Only s is checked; the layout must name one of the four table rows. Tops may repeat within a
// row: with four strings, strings 1 and 2 both give 5880.
int stringTop(StringLayout layout, int s) {
    if (s < 0 || s > 5) return 0;
    return kStringTops[static_cast<int>(layout)][s];
}

bool cellVisible(StringLayout layout, int s, int position) {
    if (s < firstString(layout) || s > 5 || !validPosition(position)) return false;
    // The banjo's string 5 has no cells at positions 1 to 5. Its position 0 cell still shows, and
    // so do frets 6 to 19.
    const bool shortString = layout == StringLayout::Banjo && s == 5;
    return !(shortString && position >= 1 && position <= kBanjoShortFret);
}

// Table order matters: the main form registers the shapes in this order and later ones lie on top,
// so the filled headstock Shape27 has to stay ahead of the peg circles drawn on it.
std::span<const ShapeSpec> drawingShapes() {
    return kShapes;
}
std::span<const LineSpec> drawingLines() {
    return kLines;
}
// The captions skip frets 3, 5, 7, 9, 12, 15 and 17, where the drawing has position dots.
std::span<const LabelSpec> drawingLabels() {
    return kLabels;
}

const ShapeSpec* findShape(std::string_view name) {
    return findByName(drawingShapes(), name);
}
const LineSpec* findLine(std::string_view name) {
    return findByName(drawingLines(), name);
}
const LabelSpec* findLabel(std::string_view name) {
    return findByName(drawingLabels(), name);
}

// The layout is used as an index unchecked, as in stringTop.
const LayoutDrawing& layoutDrawing(StringLayout layout) {
    return kLayoutDrawings[static_cast<int>(layout)];
}

// Fret 2 gives kCapoLefts[1] = 2160, or 10335 - 2160 - 375 = 7800 left-handed. The hidden place is
// returned unmirrored and equals the right-handed place of fret 1, so the number alone does not
// tell whether the bar is hidden.
int capoLeft(int fret, bool leftHanded) {
    if (fret < 1 || fret > 15) return kCapoHiddenLeft;
    const int left = kCapoLefts[fret - 1];
    return leftHanded ? mirroredLeft(left, kCapoWidth) : left;
}

}  // namespace forms
