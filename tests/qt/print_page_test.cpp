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
    ASSERT_TRUE(platform.printPdf(pdf.toStdString(), page, *size));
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
