// The self-drawn widgets and the groups that hold control arrays, over a small form of their own:
// a picture shared between widgets must follow everything the widget shows, and a group must
// leave every widget where it was on the screen and in drawing order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "ui/control_array.h"
#include "ui/qt/binding.h"

namespace {

constexpr int kTwips = 15;  // a pixel

class ArrayForm : public ui::Form {
  public:
    ArrayForm() : ui::Form("arrays") {
        Width = 400 * kTwips;
        Height = 200 * kTwips;
        Visible = true;
        // A row of keys that overlap their neighbours by a pixel, as the piano's do.
        for (int i = 0; i < cell.size(); ++i) {
            ui::CommandButton& c = cell[i];
            c.Left = (10 + 40 * i) * kTwips;
            c.Top = 10 * kTwips;
            c.Width = 41 * kTwips;
            c.Height = 60 * kTwips;
            c.Graphical = true;
            c.BackColor = 0xFFFFFF;
            c.Caption = "C";
        }
        add(cell);
        // Drawn after the row, over the fourth key.
        cover.Left = 140 * kTwips;
        cover.Top = 40 * kTwips;
        cover.Width = 50 * kTwips;
        cover.Height = 50 * kTwips;
        add(cover);
        readout.Locked = true;
        readout.Left = 10 * kTwips;
        readout.Top = 120 * kTwips;
        readout.Width = 60 * kTwips;
        readout.Height = 20 * kTwips;
        readout.setText("Eb");
        add(readout);
    }
    ui::ControlArray<ui::CommandButton> cell{"cell", 8};
    ui::CommandButton cover{"cover"};
    ui::TextBox readout{"readout"};
};

class ArrayApp : public ui::Application {
  public:
    std::vector<ui::Form*> forms() const override { return {form.get()}; }
    void start() override {}
    void exit() override {}
    void settle() override {}
    bool ended() const override { return false; }
    std::unique_ptr<ArrayForm> form = std::make_unique<ArrayForm>();
};

class PaintedWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override { binding.sync(); }
    ArrayForm& form() { return *app.form; }
    QWidget* canvas() { return static_cast<QMainWindow*>(binding.window(form()))->centralWidget(); }
    // Where the widget of a control lies on the canvas, whatever holds it.
    QRect onCanvas(const ui::Control& c) {
        QWidget* w = binding.widget(c);
        return QRect(w->mapTo(canvas(), QPoint(0, 0)), w->size());
    }
    QImage picture(const ui::Control& c) { return binding.widget(c)->grab().toImage(); }
    ArrayApp app;
    ui::qt::Binding binding{app};
};

TEST_F(PaintedWidgetsTest, GroupedElementsKeepTheirPlaceAndDrawingOrder) {
    for (int i = 0; i < form().cell.size(); ++i)
        EXPECT_EQ(onCanvas(form().cell[i]), QRect(10 + 40 * i, 10, 41, 60)) << i;
    // The later widget is the one on top where two overlap, within the row and over it.
    EXPECT_EQ(canvas()->childAt(50, 30), binding.widget(form().cell[1]));
    EXPECT_EQ(canvas()->childAt(150, 50), binding.widget(form().cover));
    // An element moved beyond the others keeps its place; the others keep theirs.
    form().cell[7].Left = 300 * kTwips;
    form().cell[7].Top = 100 * kTwips;
    form().cell[0].Left = 0;
    binding.sync();
    EXPECT_EQ(onCanvas(form().cell[7]), QRect(300, 100, 41, 60));
    EXPECT_EQ(onCanvas(form().cell[0]), QRect(0, 10, 41, 60));
    EXPECT_EQ(onCanvas(form().cell[3]), QRect(130, 10, 41, 60));
    EXPECT_EQ(binding.readBack(form().cell[7], "Left", -1), ui::Value{std::int64_t{300 * kTwips}});
    EXPECT_EQ(binding.readBack(form().cell[7], "Top", -1), ui::Value{std::int64_t{100 * kTwips}});
    EXPECT_EQ(canvas()->childAt(320, 120), binding.widget(form().cell[7]));
}

// Each change a widget shows gives it a new picture, and going back gives the first one again.
TEST_F(PaintedWidgetsTest, APictureFollowsEverythingTheWidgetShows) {
    ui::CommandButton& key = form().cell[2];
    ui::TextBox& box = form().readout;
    struct Change {
        const char* what;
        const ui::Control& control;
        std::function<void(bool)> apply;  // true: changed, false: as it was
    };
    const Change changes[] = {
        {"colour", key, [&](bool on) { key.BackColor = on ? 0x808080 : 0xFFFFFF; }},
        {"caption", key, [&](bool on) { key.Caption = on ? "D" : "C"; }},
        {"bold", key, [&](bool on) { key.Font.FontBold = on; }},
        {"enabled", key, [&](bool on) { key.Enabled = !on; }},
        {"size", key, [&](bool on) { key.Height = (on ? 50 : 60) * kTwips; }},
        {"text", box, [&](bool on) { box.setText(on ? "E" : "Eb"); }},
        {"background", box,
         [&](bool on) { box.BackColor = on ? 0xC0C0C0 : ui::kWindowBackground; }},
        {"alignment", box, [&](bool on) { box.Alignment = on ? 1 : 0; }},
    };
    for (const Change& c : changes) {
        const QImage before = picture(c.control);
        c.apply(true);
        binding.sync();
        EXPECT_NE(picture(c.control), before) << c.what;
        c.apply(false);
        binding.sync();
        EXPECT_EQ(picture(c.control), before) << c.what;
    }
    // A pressed key and a key with the focus look different from a key at rest.
    QPushButton* widget = qobject_cast<QPushButton*>(binding.widget(key));
    ASSERT_NE(widget, nullptr);
    const QImage rest = picture(key);
    widget->setDown(true);
    EXPECT_NE(picture(key), rest);
    widget->setDown(false);
    QWidget* window = binding.window(form());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    ASSERT_TRUE(widget->hasFocus());
    EXPECT_NE(picture(key), rest);
}

// Two widgets that show the same thing show the same pixels.
TEST_F(PaintedWidgetsTest, WidgetsThatShowTheSameShareTheirPicture) {
    EXPECT_EQ(picture(form().cell[4]), picture(form().cell[5]));
    form().cell[5].BackColor = 0x808080;
    binding.sync();
    EXPECT_NE(picture(form().cell[4]), picture(form().cell[5]));
}

// A group paints its members on the screen itself: after each change, press, focus change,
// hiding and move, what the screen shows must be what the window draws afresh.
TEST_F(PaintedWidgetsTest, TheScreenFollowsEveryChangeOfAGroupedElement) {
    QWidget* window = binding.window(form());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [&] {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QWidget* key = binding.widget(form().cell[3]);
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"colour", [&] { form().cell[3].BackColor = 0x404040; }},
        {"caption", [&] { form().cell[4].Caption = "Db"; }},
        {"disabled", [&] { form().cell[5].Enabled = false; }},
        {"press", [&] { QTest::mousePress(key, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"release", [&] { QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"focus", [&] { binding.widget(form().cell[6])->setFocus(Qt::TabFocusReason); }},
        {"tab", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"hidden", [&] { form().cell[1].Visible = false; }},
        {"moved", [&] { form().cell[2].Top = 30 * kTwips; }},
        {"shown", [&] { form().cell[1].Visible = true; }},
    };
    for (const Step& step : steps) {
        step.apply();
        binding.sync();
        const QImage shown = onScreen();
        EXPECT_EQ(shown, drawn()) << step.what;
    }
}

}  // namespace
