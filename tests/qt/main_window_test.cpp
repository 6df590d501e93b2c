// Typing into the real widgets of the main window, at any caret position: the text reads as
// typed and the caret stays where the typing left it, whatever the program does meanwhile.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <functional>
#include <set>

#include "program/program.h"
#include "ui/qt/binding.h"
#include "ui/recording_platform.h"

namespace {

// Each character as one key press and release carrying it, as the window system sends them.
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program.start();
        binding.sync();
    }

    QComboBox* box(const ui::ComboBox& c) { return qobject_cast<QComboBox*>(binding.widget(c)); }
    // Chooses an entry through the widget, as the popup's click does.
    void choose(ui::ComboBox& c, int index) {
        QComboBox* b = box(c);
        b->setCurrentIndex(index);
        emit b->activated(index);
    }

    ui::RecordingPlatform platform{std::filesystem::temp_directory_path().string()};
    program::Program program{platform};
    ui::qt::Binding binding{program};
};

struct Place {
    const char* name;
    int caret;  // -1: the end of the text
};

TEST_F(MainWindowTest, TypingKeepsTheCaretInEveryComboBox) {
    forms::MainForm& m = program.main();
    struct Box {
        ui::ComboBox& model;
        int entry;
    };
    // The family last: a family text that names none empties the tuning list.
    const Box boxes[] = {{m.cbotuning, 2}, {m.cboleft, 1}, {m.cbopreset, 3}, {m.cbotype, 3}};
    const Place places[] = {{"start", 0}, {"middle", 3}, {"end", -1}};
    for (const Box& b : boxes) {
        for (const Place& place : places) {
            SCOPED_TRACE(b.model.name() + " at the " + place.name);
            choose(b.model, b.entry);
            QLineEdit* edit = box(b.model)->lineEdit();
            const QString before = edit->text();
            ASSERT_FALSE(before.isEmpty());
            const int caret = place.caret < 0 ? int(before.size()) : place.caret;
            edit->setFocus();
            edit->setCursorPosition(caret);
            type(edit, "xyz");
            const QString expected = QString(before).insert(caret, "xyz");
            EXPECT_EQ(edit->text(), expected);
            EXPECT_EQ(edit->cursorPosition(), caret + 3);
            EXPECT_EQ(b.model.text(), expected.toStdString());
        }
    }
}

TEST_F(MainWindowTest, TypingOverASelectionReplacesIt) {
    ui::ComboBox& family = program.main().cbotype;
    QLineEdit* edit = box(family)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    type(edit, "banjo");
    EXPECT_EQ(edit->text(), "banjo");
    EXPECT_EQ(family.text(), "banjo");
    // Part of a text selected from its end towards its start: the caret stays at the start.
    edit->setSelection(4, -3);
    type(edit, "I");
    EXPECT_EQ(edit->text(), "bIo");
    EXPECT_EQ(edit->cursorPosition(), 2);
}

// A character the program cannot store is refused: the text and the caret stay as they were.
TEST_F(MainWindowTest, ACharacterBeyondLatin1IsRefused) {
    ui::ComboBox& capo = program.main().cbopreset;
    QLineEdit* edit = box(capo)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    type(edit, QString::fromUtf8("ab\u20ACcd\u00E9"));
    EXPECT_EQ(edit->text(), QString::fromUtf8("abcd\u00E9"));
    EXPECT_EQ(capo.text(), "abcd\xE9");
    EXPECT_EQ(edit->cursorPosition(), 5);
}

}  // namespace

namespace {

// Every menu and item of the main window has a keyboard letter, none twice within one menu.
TEST_F(MainWindowTest, EveryMenuAndItemHasALetterOfItsOwn) {
    std::function<void(const std::vector<ui::MenuItem*>&, const std::string&)> check =
        [&](const std::vector<ui::MenuItem*>& menu, const std::string& where) {
            std::set<QChar> letters;
            for (const ui::MenuItem* item : menu) {
                if (item->isSeparator() || item->Caption.empty()) continue;  // unused port slots
                const QString text = binding.action(*item)->text();
                const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
                ASSERT_GE(at, 0) << where << ": " << item->Caption;
                EXPECT_TRUE(letters.insert(text[at + 1].toLower()).second)
                    << where << ": " << item->Caption << " shares its letter";
                check(item->items, item->Caption);
            }
        };
    check(program.main().menuBar(), "the menu bar");
}

}  // namespace
