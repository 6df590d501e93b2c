// Printing a page of text in a fixed-pitch font on the default printer, through the printer
// module, or into a PDF file, which needs no print support.
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <functional>

#include "ui/qt/print_page.h"
#include "ui/qt/qt_platform.h"

namespace ui::qt {

namespace {

using HasPrinter = bool();
using Print = bool(const std::function<void(QPagedPaintDevice&, int)>&, QString*);

}  // namespace

const std::vector<void*>& QtPlatform::printerEntries() const {
    return printer_.entries({"harmovel_has_printer", "harmovel_print"});
}

bool QtPlatform::hasPrinter() const {
    const std::vector<void*>& entries = printerEntries();
    return !entries.empty() && entryAs<HasPrinter>(entries[0])();
}

bool QtPlatform::print(const std::string& text, int fontSize) {
    const std::vector<void*>& entries = printerEntries();
    QString name;
    const bool printed = !entries.empty() && entryAs<Print>(entries[1])(
                                                 [&](QPagedPaintDevice& printer, int resolution) {
                                                     printPage(printer, resolution, text, fontSize);
                                                 },
                                                 &name);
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
    QFile file(pathText(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                            ? QPageSize(QPageSize::Letter)
                            : QPageSize(QPageSize::A4));
        printPage(pdf, pdf.resolution(), text, fontSize);
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

}  // namespace ui::qt
