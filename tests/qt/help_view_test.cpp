// The help viewer in real widgets over the shipped help file: what it finds stands at the top of
// the view, marked, and Enter in the find box finds on; a help file of one huge paragraph opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <fstream>

#include "help/help_viewer_form.h"
#include "help/long_paragraphs.h"
#include "program/program.h"
#include "ui/disk.h"
#include "ui/qt/binding.h"
#include "ui/recording_platform.h"

namespace {

class HelpViewTest : public ::testing::Test {
  protected:
    // Starts the program in a directory of its own holding that help file, opens the viewer.
    void open(const std::string& rtf) {
        ASSERT_TRUE(dir.isValid());
        std::ofstream(dir.filePath("helpmc.rtf").toStdString(), std::ios::binary) << rtf;
        platform = std::make_unique<ui::RecordingPlatform>(dir.path().toStdString());
        program = std::make_unique<program::Program>(*platform);
        binding = std::make_unique<ui::qt::Binding>(*program);
        program->start();
        binding->sync();
        binding->dispatch([this] { program->main().mnuchelp.click(); });
        viewer = &program->window<help::HelpViewerForm>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(binding->window(*viewer)));
        text = qobject_cast<QTextEdit*>(binding->widget(viewer->helptext));
        ASSERT_NE(text, nullptr);
    }

    void choose(const std::string& caption) {
        auto* box = qobject_cast<QComboBox*>(binding->widget(viewer->cbo1));
        const int index = box->findText(QString::fromLatin1(caption));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // The text of the line at the top of the view.
    QString topLine() const {
        QTextCursor top = text->cursorForPosition(QPoint(2, 2));
        top.movePosition(QTextCursor::StartOfLine);
        top.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        return top.selectedText();
    }

    QString marked() const {
        const auto marks = text->extraSelections();
        return marks.isEmpty() ? QString() : marks.front().cursor.selectedText();
    }

    QTemporaryDir dir;
    std::unique_ptr<ui::RecordingPlatform> platform;
    std::unique_ptr<program::Program> program;
    std::unique_ptr<ui::qt::Binding> binding;
    help::HelpViewerForm* viewer = nullptr;
    QTextEdit* text = nullptr;
};

std::string shippedHelp() {
    return *ui::disk::read(HARMOVEL_SOURCE_DIR "/data/helpmc.rtf");
}

TEST_F(HelpViewTest, ATopicJumpShowsItsHeadingAtTheTop) {
    open(shippedHelp());
    struct Jump {
        const char* caption;
        const char* heading;
    };
    const Jump jumps[] = {{"Troubleshooting", "TROUBLESHOOTING"},
                          {"Sharps option", "Sharps, or Mostly Sharps (option)"},
                          {"Options - General Usage", "GENERAL USAGE OPTIONS"}};
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.caption);
        choose(jump.caption);
        EXPECT_TRUE(topLine().contains(QString::fromLatin1(jump.heading), Qt::CaseInsensitive))
            << topLine().toStdString();
        EXPECT_EQ(marked().compare(QString::fromLatin1(jump.heading), Qt::CaseInsensitive), 0);
        EXPECT_GT(text->verticalScrollBar()->value(), 0);
    }
}

// Far into a long document, past what the first paint laid out.
TEST_F(HelpViewTest, AJumpFarIntoALongDocumentShowsItsHeadingAtTheTop) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 20'000; ++i) rtf += "A line of text that fills the help file\\par ";
    rtf += "TROUBLESHOOTING\\par ";
    for (int i = 0; i < 100; ++i) rtf += "More text after the heading\\par ";
    open(rtf + "}");
    choose("Troubleshooting");
    EXPECT_EQ(topLine(), "TROUBLESHOOTING");
}

TEST_F(HelpViewTest, EachEnterInTheFindBoxFindsTheNextPlace) {
    open(shippedHelp());
    auto* find = qobject_cast<QLineEdit*>(binding->widget(viewer->findtext));
    find->setFocus();
    QTest::keyClicks(find, "capo");
    std::vector<int> carets;
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), find);
        EXPECT_EQ(marked().compare("capo", Qt::CaseInsensitive), 0);
        EXPECT_TRUE(topLine().contains("capo", Qt::CaseInsensitive)) << topLine().toStdString();
        carets.push_back(text->textCursor().position());
    }
    EXPECT_LT(carets[0], carets[1]);
    EXPECT_LT(carets[1], carets[2]);
}

// A character that Qt keeps as two halves is one for the program: the mark still falls on the
// word found after it.
TEST_F(HelpViewTest, TheMarkFallsOnTheWordAfterACharacterBeyond16Bits) {
    open("{\\rtf1 \\u-10188?\\u-8930? and chord}");
    auto* find = qobject_cast<QLineEdit*>(binding->widget(viewer->findtext));
    find->setFocus();
    QTest::keyClicks(find, "chord");
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(viewer->helptext.SelStart, 7);
    EXPECT_EQ(marked(), "chord");
    EXPECT_EQ(text->textCursor().position(), 8);
}

// Each opening must end: a paragraph too long to lay out is shown shortened, with its note.
TEST_F(HelpViewTest, AHelpFileOfOneHugeParagraphOpens) {
    std::string rtf = "{\\rtf1 Start";
    for (int i = 0; i < 1'000'000; ++i) rtf += "\\tab ";
    rtf += "}";
    open(rtf);
    const QTextBlock block = text->document()->firstBlock();
    EXPECT_TRUE(block.text().endsWith(
        QString::fromStdString(help::shortenedNote(1'000'005 - help::kMaxParagraphCharacters))));
    EXPECT_EQ(block.next().isValid(), false);
}

}  // namespace
