// The binding over a small form of its own: what the scenarios cannot easily provoke.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include "ui/qt/binding.h"
#include "ui/qt/fonts.h"
#include "ui/qt/latin1_input.h"

namespace {

class TestForm : public ui::Form {
  public:
    TestForm() : ui::Form("test") {
        Width = 3000;
        Height = 1500;
        Visible = true;
        box.Left = 1190;  // not a whole number of pixels
        box.Width = 1000;
        box.Height = 300;
        close.Top = 600;
        close.Width = 900;
        close.Height = 375;
        check.Caption = "On";
        check.Top = 1050;
        check.Width = 2400;
        check.Height = 315;
        page.Top = 1500;
        page.Width = 2400;
        page.Height = 600;
        add(box);
        add(page);
        add(close);
        add(check);
        mark.Caption = "Mark";
        menu.Caption = "Menu";
        rhythm.Caption = "R&B";
        menu.add(mark);
        menu.add(rhythm);
        addMenu(menu);
        registerMenu(menu);
    }
    ui::TextBox box{"box"};
    ui::RichTextBox page{"page"};
    ui::CommandButton close{"close"};
    ui::CheckBox check{"check"};
    ui::MenuItem menu{"menu"}, mark{"mark"}, rhythm{"rhythm"};
};

class TestApp : public ui::Application {
  public:
    std::vector<ui::Form*> forms() const override {
        return form ? std::vector<ui::Form*>{form.get()} : std::vector<ui::Form*>{};
    }
    void start() override {}
    void exit() override { over = true; }
    void settle() override {
        if (discard) form.reset();
        discard = false;
    }
    bool ended() const override { return over; }

    std::unique_ptr<TestForm> form = std::make_unique<TestForm>();
    bool discard = false;
    bool over = false;
};

class BindingTest : public ::testing::Test {
  protected:
    void SetUp() override { binding.sync(); }
    TestApp app;
    ui::qt::Binding binding{app};
};

TEST_F(BindingTest, TypedTextThatChangeRejectsIsPutBack) {
    app.form->box.onChange = [this] { app.form->box.setText("kept"); };
    auto* edit = qobject_cast<QLineEdit*>(binding.widget(app.form->box));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(app.form->box.text(), "kept");
    EXPECT_EQ(edit->text(), "kept");
}

// Key presses as a keyboard of any layout sends them, one per character.
void typeKeys(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// What Latin-1 cannot hold is refused visibly, by name, and the rest of a paste or of the typed
// keys is kept.
TEST_F(BindingTest, ATextBoxKeepsWhatLatin1HoldsAndNamesWhatItRefuses) {
    auto* edit = qobject_cast<QLineEdit*>(binding.widget(app.form->box));
    ASSERT_NE(edit, nullptr);
    const struct {
        const char* name;
        void (*enter)(QLineEdit*);
        const char* kept;
        const char* refused;
    } cases[] = {
        {"pasted", [](QLineEdit* e) { e->insert(QString::fromUtf8("Бузуки € Zoë")); }, "  Zoë",
         "Бузуки€"},
        {"typed", [](QLineEdit* e) { typeKeys(e, QString::fromUtf8("aжbы")); }, "ab", "жы"},
    };
    for (const auto& c : cases) {
        app.form->box.setText("");
        binding.sync();
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        c.enter(edit);
        binding.sync();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept)) << c.name;
        EXPECT_EQ(app.form->box.text(), QString::fromUtf8(c.kept).toLatin1().toStdString())
            << c.name;
        EXPECT_EQ(QToolTip::text(), ui::qt::refusalText(QString::fromUtf8(c.refused))) << c.name;
    }
}

TEST_F(BindingTest, APageKeepsWhatLatin1HoldsOfAPasteAndNamesWhatItRefuses) {
    auto* edit = qobject_cast<QTextEdit*>(binding.widget(app.form->page));
    ASSERT_NE(edit, nullptr);
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    edit->insertPlainText(QString::fromUtf8("C♯ major €\nZoë"));
    binding.sync();
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("C major \nZoë"));
    EXPECT_EQ(app.form->page.text(), "C major \nZo\xEB");
    EXPECT_EQ(QToolTip::text(), ui::qt::refusalText(QString::fromUtf8("♯€")));
}

// A check box takes a click anywhere in its place, not only on its mark and caption.
TEST_F(BindingTest, ACheckBoxTogglesOnAClickBesideItsCaption) {
    QWidget* w = binding.widget(app.form->check);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 4, w->height() / 2));
    binding.sync();
    EXPECT_EQ(app.form->check.value(), 1);
    EXPECT_EQ(binding.readBack(app.form->check, "Value", -1), ui::Value{std::int64_t{1}});
}

TEST_F(BindingTest, ReadsBackTheModelValueTheWidgetShows) {
    const ui::TextBox& box = app.form->box;
    EXPECT_EQ(binding.readBack(box, "Left", -1), ui::Value{std::int64_t{1190}});
    EXPECT_EQ(binding.readBack(box, "BackColor", -1),
              ui::Value{std::int64_t{ui::kWindowBackground}});
    app.form->box.BackColor = 0x0000FF;
    app.form->box.Left = 1500;
    binding.sync();
    EXPECT_EQ(binding.readBack(box, "BackColor", -1), ui::Value{std::int64_t{0x0000FF}});
    EXPECT_EQ(binding.readBack(box, "Left", -1), ui::Value{std::int64_t{1500}});
    // What the widget differs in reads as the widget shows it.
    binding.widget(box)->move(10, 0);
    EXPECT_EQ(binding.readBack(box, "Left", -1), ui::Value{std::int64_t{150}});
}

TEST_F(BindingTest, MenuCheckFollowsTheModelNotTheClick) {
    QAction* mark = binding.action(app.form->mark);
    ASSERT_NE(mark, nullptr);
    mark->trigger();  // the model leaves it unchecked
    EXPECT_FALSE(mark->isChecked());
    app.form->mark.onClick = [this] { app.form->mark.Checked = true; };
    mark->trigger();
    EXPECT_TRUE(mark->isChecked());
    mark->trigger();  // stays checked: a click on a checkable action must not clear it
    EXPECT_TRUE(mark->isChecked());
}

// Each item has a letter of its own caption, chosen again as captions change; the caption reads
// back as the model has it, a literal ampersand included; F10 opens the first menu.
TEST_F(BindingTest, MenusHaveLettersThatTheCaptionsDoNotShow) {
    QAction* mark = binding.action(app.form->mark);
    QAction* rhythm = binding.action(app.form->rhythm);
    ASSERT_TRUE(mark && rhythm);
    EXPECT_EQ(binding.action(app.form->menu)->text(), "&Menu");
    EXPECT_EQ(mark->text(), "&Mark");
    EXPECT_EQ(rhythm->text(), "&R&&B");
    EXPECT_EQ(binding.readBack(app.form->rhythm, "Caption", -1), ui::Value{std::string("R&B")});

    app.form->mark.Caption = "Rhythm";
    binding.sync();
    EXPECT_EQ(mark->text(), "&Rhythm");
    EXPECT_EQ(rhythm->text(), "R&&&B");
    EXPECT_EQ(binding.readBack(app.form->rhythm, "Caption", -1), ui::Value{std::string("R&B")});
    EXPECT_EQ(binding.readBack(app.form->mark, "Caption", -1), ui::Value{std::string("Rhythm")});

    auto* window = qobject_cast<QMainWindow*>(binding.window(*app.form));
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F10);
    EXPECT_EQ(window->menuBar()->activeAction(), binding.action(app.form->menu));
    if (QMenu* open = binding.action(app.form->menu)->menu()) open->close();
}

TEST_F(BindingTest, WindowClosedFromItsOwnButtonGoesSafely) {
    app.form->close.onClick = [this] { app.discard = true; };
    QPointer<QWidget> window = binding.window(*app.form);
    QWidget* button = binding.widget(app.form->close);
    ASSERT_TRUE(window && window->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(app.form);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Keys may still reach the widgets of a window whose form is gone, until they are deleted.
TEST_F(BindingTest, KeysAfterTheFormIsGoneReachNothing) {
    int keys = 0;
    app.form->box.onKeyPress = [&keys](int) { ++keys; };
    app.form->close.onClick = [this] { app.discard = true; };
    QPointer<QWidget> box = binding.widget(app.form->box);
    QTest::keyClick(box, 'a');
    EXPECT_EQ(keys, 1);
    QTest::mouseClick(binding.widget(app.form->close), Qt::LeftButton);
    ASSERT_FALSE(app.form);
    ASSERT_TRUE(box);
    QTest::keyClick(box, 'b');
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(keys, 1);
}

// A text box shows and gives back a text of any length, beyond the toolkit's default limit.
TEST_F(BindingTest, LongTextIsShownWhole) {
    const std::string text(40000, 'x');
    app.form->box.setText(text);
    binding.sync();
    EXPECT_EQ(binding.readBack(app.form->box, "Text", -1), ui::Value{text});
}

TEST_F(BindingTest, CloseBoxAsksTheModelAndEndIsSignalledOnce) {
    QSignalSpy ended(&binding, &ui::qt::Binding::ended);
    int asked = 0;
    app.form->onClose = [&] {
        ++asked;
        app.over = true;
    };
    QWidget* window = binding.window(*app.form);
    window->close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());  // the model decides; it did not hide the window
    binding.sync();
    EXPECT_EQ(ended.count(), 1);
}

}  // namespace

// Chord pages line up only in a font whose glyphs all have one width.
TEST(Fonts, FixedFontIsFixedPitchAtItsSize) {
    const QFont font = ui::qt::fixedFont(8);
    const QFontMetrics metrics(font);
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(metrics.horizontalAdvance("i"), metrics.horizontalAdvance("W"));
    EXPECT_EQ(font.pointSize(), 8);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
