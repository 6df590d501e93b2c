// The Chord Shapes window on the window models: the keys that move the choice, Play through the
// sound menu's path, and the marks while the main window changes beneath it.
#include <gtest/gtest.h>

#include <vector>

#include "print/composer_form.h"
#include "print/question_form.h"
#include "program/program.h"
#include "shapes/shape_text.h"
#include "shapes/shapes_window.h"
#include "ui/file_store.h"
#include "ui/recording_platform.h"

namespace {

struct ShapesWindow : ::testing::Test {
    ShapesWindow() {
        platform.useFiles(files);
        p.start();
        platform.messages.clear();  // the missing data file
        click(m().key[0]);
        click(m().Crd[0]);  // C major
        click(m().mnushapes);
    }
    forms::MainForm& m() { return p.main(); }
    shapes::ShapesForm& f() { return p.window<shapes::ShapesForm>(); }
    void click(ui::Control& c) {
        c.click();
        p.settle();
    }
    void key(int code) {
        f().onKeyDown(code);
        p.settle();
    }
    std::string chosen() {
        return f().lblbox[f().view.selected - 6 * f().view.firstRow].ToolTipText;
    }

    ui::MemoryFiles files;
    ui::RecordingPlatform platform{"/start"};
    ui::RecordingSound sound;
    ui::RecordingMidi midi;
    program::Program p{platform, sound, midi};
};

TEST_F(ShapesWindow, KeysMoveTheChoiceAndKeepItInSight) {
    key(shapes::kKeyRight);  // the first key chooses the first box
    EXPECT_EQ(f().view.selected, 0);
    EXPECT_EQ(m().Text1[22].BackColor, shapes::kShapeMark);
    key(shapes::kKeyRight);
    key(shapes::kKeyDown);
    EXPECT_EQ(f().view.selected, 7);
    key(shapes::kKeyDown);  // past the second row: the boxes scroll by one row
    EXPECT_EQ(f().view.selected, 13);
    EXPECT_EQ(f().view.firstRow, 1);
    EXPECT_TRUE(f().shpselect.Visible);
    key(shapes::kKeyHome);
    EXPECT_EQ(f().view.firstRow, 0);
    key(shapes::kKeyLeft);  // no further than the first
    EXPECT_EQ(f().view.selected, 0);
    key(shapes::kKeyEnd);
    EXPECT_EQ(f().view.selected, static_cast<int>(f().view.shapes.size()) - 1);
    EXPECT_EQ(chosen(), shapes::fretsText(f().view.shapes.back()));
}

TEST_F(ShapesWindow, TheWheelScrollsTheBoxesByRowsWithinTheList) {
    const int rows = (static_cast<int>(f().view.shapes.size()) + 5) / 6;
    ASSERT_GT(rows, 2);
    ASSERT_TRUE(f().onWheel);
    const std::string firstBox = f().lblbox[0].ToolTipText;
    f().onWheel(1);
    p.settle();
    EXPECT_EQ(f().view.firstRow, 1);
    EXPECT_TRUE(f().cmdup.Enabled);
    EXPECT_EQ(f().lblbox[0].ToolTipText, shapes::fretsText(f().view.shapes[6]));
    f().onWheel(100);  // no further than the last screen
    p.settle();
    EXPECT_EQ(f().view.firstRow, rows - 2);
    EXPECT_FALSE(f().cmddown.Enabled);
    f().onWheel(-100);
    p.settle();
    EXPECT_EQ(f().view.firstRow, 0);
    EXPECT_EQ(f().lblbox[0].ToolTipText, firstBox);
}

TEST_F(ShapesWindow, PlayStrumsTheChosenShapeWithTheInstrumentsSound) {
    EXPECT_FALSE(f().cmdplay.Enabled);
    click(f().lblbox[0]);  // x 3 2 0 1 0
    click(f().cmdplay);
    ASSERT_EQ(sound.phrases.size(), 1u);
    std::vector<int> keys;
    for (const ui::SoundNote& n : sound.phrases[0].notes) keys.push_back(n.key);
    EXPECT_EQ(keys, (std::vector<int>{48, 52, 55, 60, 64}));
    EXPECT_EQ(sound.phrases[0].program, 25);
}

// Spelled with flats the chord sounds the same: the box chosen stays chosen; another chord drops
// it.
TEST_F(ShapesWindow, TheChoiceOutlivesAChangeThatLeavesTheChordSoundingTheSame) {
    click(f().lblbox[2]);
    const shapes::ChordShape before = f().view.shapes.at(2);
    click(m().mnuflat);
    ASSERT_EQ(f().view.selected, 2);
    EXPECT_EQ(f().view.shapes.at(2), before);
    EXPECT_TRUE(f().shpselect.Visible);
    click(m().Crd[1]);  // C minor
    EXPECT_EQ(f().view.selected, -1);
}

TEST_F(ShapesWindow, TheMarksSurviveTheMainWindowDrawingAnewAndGoWithTheWindow) {
    click(f().lblbox[0]);
    // The view list drawn again repaints the fretboard: the chosen shape stays on top.
    m().cboleft.setListIndex(m().cboleft.listIndex());
    p.settle();
    EXPECT_EQ(m().Text1[22].BackColor, shapes::kShapeMark);
    f().closeBox();
    p.settle();
    for (int c = 0; c < 120; ++c) EXPECT_NE(m().Text1[c].BackColor, shapes::kShapeMark) << c;
}

TEST_F(ShapesWindow, TheComposersChartHoldsTheShapesChosenForThePage) {
    // Nothing chosen yet: the chart says why it has nothing to save.
    click(m().mnuviewprint);
    click(p.window<print::ComposerForm>().mnusavechart);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("Chord Shapes (F8)"), std::string::npos);
    // A shape chosen, then a snapshot of the chord: the chart draws that shape.
    click(f().lblbox[1]);  // x 3 2 0 1 3
    click(m().cordcam);
    if (print::QuestionForm* q = static_cast<print::QuestionForm*>(p.form("camquestion")))
        click(q->cmdguitar);
    ASSERT_EQ(p.pageShapes.boxes.size(), 1u);
    EXPECT_EQ(shapes::fretsText(p.pageShapes.boxes[0].shape), "x 3 2 0 1 3");
    platform.files.push_back("page.svg");
    click(p.window<print::ComposerForm>().mnusavechart);
    const std::optional<std::string> svg = files.read("/start/page.svg");
    ASSERT_TRUE(svg.has_value());
    EXPECT_TRUE(svg->starts_with("<?xml"));
    EXPECT_NE(svg->find(">C</text>"), std::string::npos);
}

}  // namespace
