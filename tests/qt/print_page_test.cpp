// A printed page keeps every line of the chord page on one line of paper: the composer picks the
// font for the characters per line and the left margin, and a line as wide as that font was
// chosen for must not wrap. Saved as PDF through the Qt port and read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "print/composer_settings.h"
#include "ui/qt/qt_platform.h"

namespace {

// Answers the first message box Yes or No, keeping its text.
class QuestionAnswerer {
  public:
    explicit QuestionAnswerer(bool yes) {
        QObject::connect(&timer_, &QTimer::timeout, [this, yes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text().toStdString();
                box->done(yes ? QMessageBox::Yes : QMessageBox::No);
            }
        });
        timer_.start(20);
    }
    const std::string& text() const { return text_; }

  private:
    QTimer timer_;
    std::string text_;
};

struct WidestLine {
    const char* name;
    int charsperline;
    int leftmargin;
};

// The non-blank lines of the PDF's text, page numbers left out; nullopt without pdftotext.
std::optional<std::vector<std::string>> pdfLines(const QString& path) {
    const std::string command = "pdftotext -layout '" + path.toStdString() + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    if (pclose(pipe) != 0) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \f\t");
        if (first != std::string::npos &&
            line.find_first_not_of("0123456789 \f\t") != std::string::npos)
            lines.push_back(line.substr(first));
        start = end + 1;
    }
    return lines;
}

class PrintPageTest : public ::testing::TestWithParam<WidestLine> {};

TEST_P(PrintPageTest, TheWidestLineForItsFontStaysOneLine) {
    const WidestLine& row = GetParam();
    const std::optional<int> size = print::charsize(row.charsperline, row.leftmargin);
    ASSERT_TRUE(size);
    // Words of two letters, so that the line could be broken anywhere.
    std::string words;
    while (static_cast<int>(words.size()) < row.charsperline) words += "ab ";
    words.resize(static_cast<std::size_t>(row.charsperline - 1));
    words += "z";
    const std::string page =
        std::string(static_cast<std::size_t>(row.leftmargin), ' ') + words + "\r\n";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("page.pdf");
    ui::qt::QtPlatform platform;
    QuestionAnswerer question(false);  // a line that did not fit would ask first
    ASSERT_TRUE(platform.printPdf(pdf.toStdString(), page, *size));
    EXPECT_EQ(question.text(), "") << row.name;
    const auto lines = pdfLines(pdf);
    if (!lines) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    ASSERT_EQ(lines->size(), 1u) << row.name << ": the line of " << row.charsperline
                                 << " characters at " << *size << " points was broken";
    EXPECT_EQ(lines->front(), words) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Widths, PrintPageTest,
                         ::testing::Values(WidestLine{"default page, 72 characters and margin 6",
                                                      72, 6},
                                           WidestLine{"widest at 11 points", 75, 6},
                                           WidestLine{"widest at 10 points", 86, 6},
                                           WidestLine{"widest at 9 points", 98, 6}),
                         [](const ::testing::TestParamInfo<WidestLine>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The text of the first message box that comes up, closed as a user closes it.
class MessageReader {
  public:
    MessageReader() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text().toStdString();
                box->accept();
            }
        });
        timer_.start(20);
    }
    const std::string& text() const { return text_; }

  private:
    QTimer timer_;
    std::string text_;
};

// The words of each page of a PDF with the top of each word, in points; nullopt without pdftotext.
struct Word {
    double top;
    std::string text;
};
std::optional<std::vector<std::vector<Word>>> pdfWords(const QString& path) {
    const std::string command = "pdftotext -bbox '" + path.toStdString() + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    if (pclose(pipe) != 0) return std::nullopt;
    std::vector<std::vector<Word>> pages;
    for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos; ++at) {
        if (text.compare(at, 6, "<page ") == 0) pages.emplace_back();
        if (text.compare(at, 6, "<word ") != 0 || pages.empty()) continue;
        const std::size_t top = text.find("yMin=\"", at) + 6;
        const std::size_t start = text.find('>', at) + 1;
        pages.back().push_back(
            {std::stod(text.substr(top)), text.substr(start, text.find('<', start) - start)});
    }
    return pages;
}

// Forty chord rows of eight lines under a top margin of three lines run over several sheets:
// each row lies whole on one of them, and every sheet starts under the same margin.
TEST(PrintedSheets, RowsStayWholeAndEverySheetHasTheTopMargin) {
    std::string page = "\r\n\r\n\r\n      Chords:  GUITAR\r\n";
    const int rows = 40;
    for (int r = 0; r < rows; ++r) {
        page += "\r\n\r\n";
        for (int line = 0; line < 8; ++line)
            page += "      row" + std::to_string(r) + " " + std::string(line, '*') + "|\r\n";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("rows.pdf");
    ui::qt::QtPlatform platform;
    ASSERT_TRUE(platform.printPdf(pdf.toStdString(), page, 11));
    const auto pages = pdfWords(pdf);
    if (!pages) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    ASSERT_GE(pages->size(), 3u);
    std::vector<int> pageOfRow(rows, -1);
    std::vector<int> linesOfRow(rows, 0);
    for (std::size_t p = 0; p < pages->size(); ++p) {
        const std::vector<Word>& words = (*pages)[p];
        ASSERT_FALSE(words.empty()) << "page " << p + 1;
        EXPECT_NEAR(words.front().top, pages->front().front().top, 0.5) << "page " << p + 1;
        for (const Word& w : words) {
            if (!w.text.starts_with("row")) continue;
            const int r = std::stoi(w.text.substr(3));
            if (pageOfRow[r] < 0) pageOfRow[r] = static_cast<int>(p);
            EXPECT_EQ(pageOfRow[r], static_cast<int>(p)) << "row " << r << " is split";
            ++linesOfRow[r];
        }
    }
    for (int r = 0; r < rows; ++r) EXPECT_EQ(linesOfRow[r], 8) << "row " << r;
}

// A line wider than the paper is never wrapped: asked first, the user has it printed smaller
// on one line, or nothing printed at all.
TEST(PrintedSheets, ALineWiderThanThePaperIsFittedAfterAskingOrNotPrinted) {
    std::string words;
    while (words.size() < 199) words += "ab ";
    words.resize(199);
    words += "z";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ui::qt::QtPlatform platform;
    {
        const QString pdf = dir.filePath("fitted.pdf");
        QuestionAnswerer yes(true);
        ASSERT_TRUE(platform.printPdf(pdf.toStdString(), words + "\r\n", 12));
        EXPECT_TRUE(
            yes.text().starts_with("The widest line of the page has 200 characters, "
                                   "but only "))
            << yes.text();
        EXPECT_NE(yes.text().find("Print the page at font size "), std::string::npos);
        const auto lines = pdfLines(pdf);
        if (!lines) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
        ASSERT_EQ(lines->size(), 1u) << "the line was broken";
        EXPECT_EQ(lines->front(), words);
    }
    {
        const QString pdf = dir.filePath("declined.pdf");
        QuestionAnswerer no(false);
        EXPECT_TRUE(platform.printPdf(pdf.toStdString(), words + "\r\n", 12));
        EXPECT_FALSE(no.text().empty());
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST(PrintFailure, WithoutThePrinterModuleThereIsNoPrinterAndAPrintSaysWhy) {
    ui::qt::QtPlatform platform("/nonexistent/harmovel-printer.so");
    EXPECT_FALSE(platform.hasPrinter());
    MessageReader reader;
    EXPECT_FALSE(platform.print("C major\r\n", 10));
    EXPECT_TRUE(reader.text().starts_with("The page could not be printed: ")) << reader.text();
    EXPECT_NE(reader.text().find("/nonexistent/harmovel-printer.so"), std::string::npos);
}

TEST(PrintFailure, APdfThatCannotBeWrittenIsAFailure) {
    ui::qt::QtPlatform platform;
    EXPECT_FALSE(platform.printPdf("/nonexistent/page.pdf", "C major\r\n", 10));
}

}  // namespace
