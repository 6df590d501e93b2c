/*
 * Pins the fretboard's design numbers as literals and checks the geometry lookups against them:
 * columns, rows, cell visibility, the drawing tables and the capo. Shapes and labels hold
 * right-handed positions that are reflected for the left-handed view, while lines carry separate
 * left-handed ends. The string layout decides which string is the first visible one and where it
 * lies, so the row and bar checks run once per layout. Indexes outside the range are tested too,
 * because the lookups answer them with a fixed value.
 */
#include "forms/fretboard_geometry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace forms {
namespace {

// Only the bar test loops over this list. The other layout tests have their own case tables, so a
// new layout needs an entry in those as well.
constexpr StringLayout kLayouts[] = {StringLayout::Six, StringLayout::Four, StringLayout::Five,
                                     StringLayout::Banjo};

TEST(FretboardColumns, LeftHandedColumnsMirrorTheRightHanded) {
    // The design's own left-handed Lefts, positions 0 to 19.
    const int designLeft[kPositionCount] = {8820, 8220, 7740, 7260, 6780, 6300, 5880,
                                            5460, 5040, 4620, 4200, 3780, 3300, 2880,
                                            2520, 2160, 1800, 1440, 1080, 720};
    for (int p = 0; p < kPositionCount; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        EXPECT_EQ(columnLeft(p, true), designLeft[p]);
        // Reflection keeps left + width + mirrored left constant: at position 0 that is 1190 + 325
        // + 8820 = 10335, and at position 19 it is 9240 + 375 + 720 = 10335.
        EXPECT_EQ(columnLeft(p, true), mirroredLeft(columnLeft(p, false), columnWidth(p)));
    }
    EXPECT_EQ(columnLeft(0, false), 1190);
    EXPECT_EQ(columnWidth(0), 325);
    EXPECT_EQ(columnLeft(19, false), 9240);
    EXPECT_EQ(columnWidth(19), 375);
    // Position 20 is one past the last column and -1 is one before the first; both give 0.
    EXPECT_EQ(columnWidth(20), 0);
    EXPECT_EQ(columnLeft(-1, false), 0);
}

TEST(FretboardRows, VisibleStringsStackDownFromTheLayoutsFirstRow) {
    const struct {
        StringLayout layout;
        int firstTop;
        int visibleCells;
    } cases[] = {
        {StringLayout::Six, 5640, 120},
        {StringLayout::Four, 5880, 80},
        {StringLayout::Five, 5640, 100},
        {StringLayout::Banjo, 5880, 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        const int first = firstString(c.layout);
        int visible = 0;
        for (int s = 0; s < 6; ++s) {
            if (s >= first) {
                EXPECT_EQ(stringTop(c.layout, s), c.firstTop + 240 * (s - first));
            }
            // Each visible cell adds 1. A full row has 20 cells, so six strings give 120 and four
            // give 80; the banjo's five rows give 100 less the five cells its short string lacks,
            // 95.
            for (int p = 0; p < kPositionCount; ++p) visible += cellVisible(c.layout, s, p);
        }
        EXPECT_EQ(visible, c.visibleCells);
    }
}

// A hidden row can share its top with a visible one. With five strings, row 0 has 5640, which is
// also the top of the first visible string; stepping back 240 from there would give 5400. Index 6
// is past the last string and gives 0.
TEST(FretboardRows, HiddenRowsKeepTheirDesignTops) {
    EXPECT_EQ(stringTop(StringLayout::Four, 0), 5640);
    EXPECT_EQ(stringTop(StringLayout::Four, 1), 5880);
    EXPECT_EQ(stringTop(StringLayout::Five, 0), 5640);
    EXPECT_EQ(stringTop(StringLayout::Banjo, 0), 5640);
    EXPECT_EQ(stringTop(StringLayout::Six, 6), 0);
}

TEST(FretboardRows, BanjoShortStringShowsOnlyItsNutAndAboveTheFifthFret) {
    EXPECT_TRUE(cellVisible(StringLayout::Banjo, 5, 0));
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(cellVisible(StringLayout::Banjo, 5, p)) << p;
    EXPECT_TRUE(cellVisible(StringLayout::Banjo, 5, 6));
    // The gap belongs to string 5 of the banjo alone: the banjo's string 4 and the six-string
    // layout's string 5 both show position 3.
    EXPECT_TRUE(cellVisible(StringLayout::Banjo, 4, 3));
    EXPECT_TRUE(cellVisible(StringLayout::Six, 5, 3));
    EXPECT_FALSE(cellVisible(StringLayout::Banjo, 0, 0));
    EXPECT_FALSE(cellVisible(StringLayout::Six, 0, 20));
}

TEST(FretboardDrawing, EveryControlIsListedOnce) {
    // One set collects the names of all three tables, so a shape and a label with the same name
    // fail just as two equal shapes do.
    std::set<std::string_view> names;
    for (const auto& s : drawingShapes()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
    for (const auto& l : drawingLines()) EXPECT_TRUE(names.insert(l.name).second) << l.name;
    for (const auto& l : drawingLabels()) EXPECT_TRUE(names.insert(l.name).second) << l.name;
    for (int i = 4; i <= 34; ++i) EXPECT_NE(findShape("Shape" + std::to_string(i)), nullptr) << i;
    for (int i = 2; i <= 13; ++i) EXPECT_NE(findLine("Line" + std::to_string(i)), nullptr) << i;
    EXPECT_NE(findShape("banjo1"), nullptr);
    EXPECT_NE(findShape("banjo2"), nullptr);
    // Shape4 to Shape34 are 31 names, and the two banjo shapes make 33. As the names are unique,
    // the matching count proves that the table holds nothing else.
    EXPECT_EQ(drawingShapes().size(), 33u);
    EXPECT_EQ(drawingLines().size(), 12u);
    EXPECT_EQ(findShape("Shape3"), nullptr);
    for (auto name : kRow0Group) EXPECT_TRUE(names.contains(name)) << name;
    for (auto name : kRow5Group) EXPECT_TRUE(names.contains(name)) << name;
}

TEST(FretboardDrawing, FretNumberCaptions) {
    const char* captions[] = {"1", "2", "4", "6", "8", "10", "11", "13", "14", "16", "18", "19"};
    for (int i = 0; i < 12; ++i) {
        const LabelSpec* label = findLabel("Label" + std::to_string(11 + i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->caption, captions[i]);
        EXPECT_EQ(label->top, 7200);
        EXPECT_EQ(label->width, 195);
    }
}

TEST(FretboardDrawing, LeftHandedRectanglesAsDesigned) {
    const struct {
        std::string_view name;
        int left;
    } cases[] = {{"Shape5", 8700}, {"Shape6", 3720},  {"Shape4", 60},
                 {"Shape28", 60},  {"Shape27", 9130}, {"banjo1", 6540}};
    for (const auto& c : cases) {
        const ShapeSpec* s = findShape(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(mirroredLeft(s->left, s->width), c.left) << c.name;
    }
    const LabelSpec* logo = findLabel("Label9");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(mirroredLeft(logo->left, logo->width), 9180);
}

TEST(FretboardDrawing, FillsAndLayoutSizedShapes) {
    std::set<std::string_view> brown, dark, layoutSized;
    for (const auto& s : drawingShapes()) {
        if (s.filled && s.fill == kBrown) brown.insert(s.name);
        if (s.filled && s.fill == kDarkGray) dark.insert(s.name);
        if (s.filled) {
            // Without this check a filled shape of a third colour would land in neither set and go
            // unnoticed.
            EXPECT_TRUE(s.fill == kBrown || s.fill == kDarkGray) << s.name;
        }
        if (s.layoutSized) layoutSized.insert(s.name);
    }
    EXPECT_EQ(brown, (std::set<std::string_view>{"Shape27", "Shape28", "Shape4"}));
    EXPECT_EQ(dark, (std::set<std::string_view>{"Shape5", "Shape6", "Shape7", "Shape8", "Shape9",
                                                "Shape10", "Shape11", "Shape12", "Shape13",
                                                "Shape14", "banjo1"}));
    EXPECT_EQ(layoutSized, (std::set<std::string_view>{"Shape4", "Shape5", "Shape6", "Shape28"}));
}

TEST(FretboardDrawing, LinesKeepTheirRowsInBothViews) {
    const LineSpec* body = findLine("Line7");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->y1, 6960);
    EXPECT_EQ(body->leftX1, 75);
    EXPECT_EQ(body->leftX2, 735);
    const LineSpec* head = findLine("Line10");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->x1, 1205);
    EXPECT_EQ(head->leftX2, 9015);
    // A line has one pair of y values for both views, and equal ends make it horizontal; only its
    // x ends have left-handed versions.
    for (const auto& l : drawingLines()) EXPECT_EQ(l.y1, l.y2) << l.name;
}

// The nut bar spans the long strings and the twelfth-fret bar every used string: a typo in
// either table shows up here as a bar that misses a row.
TEST(FretboardDrawing, BarsSpanTheLayoutsStrings) {
    for (StringLayout layout : kLayouts) {
        SCOPED_TRACE(static_cast<int>(layout));
        const LayoutDrawing& d = layoutDrawing(layout);
        const int top = stringTop(layout, firstString(layout));
        const int lastLong = layout == StringLayout::Banjo ? 4 : 5;
        EXPECT_EQ(d.nutTop, top);
        // A bar ends 255 below the top of its last row. For six strings that is 5640 + 5 * 240 +
        // 255 = 7095, a height of 1455; the banjo's nut ends at 5880 + 3 * 240 + 255 = 6855, a
        // height of 975.
        EXPECT_EQ(d.nutTop + d.nutHeight, stringTop(layout, lastLong) + 255);
        EXPECT_EQ(d.twelfthTop, top);
        EXPECT_EQ(d.twelfthTop + d.twelfthHeight, stringTop(layout, 5) + 255);
    }
}

TEST(FretboardDrawing, PerLayoutVisibilityAndBodyTops) {
    const struct {
        StringLayout layout;
        bool row0, row5, line7, banjo;
        int bridgeTop, bodyEndTop;
    } cases[] = {
        {StringLayout::Six, true, true, true, false, 5340, 5480},
        {StringLayout::Four, false, false, false, false, 5340, 5480},
        {StringLayout::Five, true, false, false, false, 5220, 5360},
        {StringLayout::Banjo, false, false, true, true, 5460, 5600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        const LayoutDrawing& d = layoutDrawing(c.layout);
        // This flag follows the place on the screen, not the string index: it is set for the two
        // layouts whose first string lies at 5640 and clear for the two that start at 5880.
        EXPECT_EQ(d.row0Visible, c.row0);
        EXPECT_EQ(d.row5Visible, c.row5);
        EXPECT_EQ(d.line7Visible, c.line7);
        EXPECT_EQ(d.banjoVisible, c.banjo);
        EXPECT_EQ(d.bridgeTop, c.bridgeTop);
        EXPECT_EQ(d.bodyEndTop, c.bodyEndTop);
    }
}

TEST(Capo, LeftsMirrorAndCentreOnTheFretColumn) {
    // Entry 0 keeps the index equal to the fret number; the loop starts at 1.
    const int designLeft[16] = {1680, 8280, 7800, 7320, 6840, 6360, 5910, 5490,
                                5070, 4650, 4230, 3810, 3330, 2910, 2520, 2160};
    for (int fret = 1; fret <= 15; ++fret) {
        SCOPED_TRACE("fret " + std::to_string(fret));
        EXPECT_EQ(capoLeft(fret, true), designLeft[fret]);
        EXPECT_EQ(capoLeft(fret, true), kClientWidth - kCapoWidth - capoLeft(fret, false));
        for (bool left : {false, true}) {
            // Compares doubled centres, so no half unit is lost to integer division. At fret 1 the
            // left-handed capo starts at 8280 and the column at 8220, so the column must be 120
            // wider than the capo.
            EXPECT_EQ(2 * capoLeft(fret, left) + kCapoWidth,
                      2 * columnLeft(fret, left) + columnWidth(fret));
        }
    }
    // Frets outside 1 to 15 share one place that is the same in both views, so the mirror rule
    // above does not hold for them.
    for (int fret : {0, 16, -1}) {
        EXPECT_EQ(capoLeft(fret, false), 1680) << fret;
        EXPECT_EQ(capoLeft(fret, true), 1680) << fret;
    }
    EXPECT_EQ(2 * kCapoStripeOffset + kCapoStripeWidth, kCapoWidth);  // stripe down the middle
}

}  // namespace
}  // namespace forms
