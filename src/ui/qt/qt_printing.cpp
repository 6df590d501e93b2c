// Printing a page of text in a fixed-pitch font on the default printer, through the printer
// module, or into a PDF file, which needs no print support.
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <functional>

#include "ui/printed_pages.h"

#include "ui/qt/print_page.h"
#include "ui/qt/qt_platform.h"

namespace ui::qt {

namespace {

using HasPrinter = bool();
using Print = bool(const std::function<void(QPagedPaintDevice&, int)>&, QString*);

std::string points(double size) {
    return QString::number(size, 'f', size == std::floor(size) ? 0 : 1).toStdString();
}

}  // namespace

// A line wider than the paper is never wrapped: the user is asked before the page is printed
// at the smaller font size at which it fits.
bool QtPlatform::printFitted(QPagedPaintDevice& device, int resolution, const std::string& text,
                             int fontSize) {
    const std::vector<std::string> lines = printedLines(text);
    const PageFit fit = fitPage(device, resolution, lines, fontSize);
    if (fit.shrunk() &&
        !message({"The widest line of the page has " + std::to_string(fit.widest) +
                      " characters, but only " + std::to_string(fit.columns) +
                      " fit across the paper at font size " + std::to_string(fit.asked) +
                      ".\nPrint the page at font size " + points(fit.fitted) +
                      ", so that every line stays one line?",
                  MessageIcon::None, MessageButtons::YesNo, "Print"}))
        return false;
    printPage(device, resolution, lines, fit.fitted);
    return true;
}

const std::vector<void*>& QtPlatform::printerEntries() const {
    // The order of the names fixes the indexes used below: 0 asks for a printer, 1 prints. An
    // empty result means neither can be called, so callers test for it before indexing.
    return printer_.entries({"harmovel_has_printer", "harmovel_print"});
}

bool QtPlatform::hasPrinter() const {
    const std::vector<void*>& entries = printerEntries();
    return !entries.empty() && entryAs<HasPrinter>(entries[0])();
}

bool QtPlatform::print(const std::string& text, int fontSize) {
    const std::vector<void*>& entries = printerEntries();
    QString name;
    bool declined = false;
    const bool printed =
        !entries.empty() && entryAs<Print>(entries[1])(
                                [&](QPagedPaintDevice& printer, int resolution) {
                                    declined = !printFitted(printer, resolution, text, fontSize);
                                },
                                &name);
    if (declined) return false;
    // The printer's failure is the platform's to tell.
    if (!printed) {
        const std::string why = entries.empty() ? ": " + printer_.failure()
                                                : " on " + name.toLatin1().toStdString() + ".";
        message(
            {"The page could not be printed" + why, MessageIcon::Critical, MessageButtons::Ok, {}});
    }
    return printed;
}

bool QtPlatform::printPdf(const std::string& path, const std::string& text, int fontSize) {
    // Written beside the target and renamed over it, so that a declined or failed page leaves
    // whatever was there.
    QSaveFile file(pathText(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool printed = false;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setTitle(QStringLiteral("harmovel chords"));
        pdf.setPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                            ? QPageSize(QPageSize::Letter)
                            : QPageSize(QPageSize::A4));
        printed = printFitted(pdf, pdf.resolution(), text, fontSize);
    }
    if (!printed) {
        file.cancelWriting();
        return true;  // the user's choice: nothing to report
    }
    return file.commit();
}

}  // namespace ui::qt
