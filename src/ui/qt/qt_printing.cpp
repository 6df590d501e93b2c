// Printing a page of text in a fixed-pitch font on the default printer, or into a PDF file.
#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "ui/qt/fonts.h"
#include "ui/qt/qt_platform.h"

namespace ui::qt {

namespace {

bool printOn(QPrinter& printer, const std::string& text, int fontSize) {
    QTextDocument page;
    // Laid out on the printer's whole printable area: the page text carries its own margins and
    // its font was chosen for that width, so the page adds none (left to itself, it would add
    // two centimetres a side and break a full row of diagrams).
    page.documentLayout()->setPaintDevice(&printer);
    page.setDocumentMargin(0);
    page.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    page.setDefaultFont(fixedFont(fontSize));
    page.setPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    page.print(&printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace

bool QtPlatform::hasPrinter() const {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool QtPlatform::print(const std::string& text, int fontSize) {
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        if (QPrinterInfo::availablePrinters().isEmpty()) return false;
        target = QPrinterInfo::availablePrinters().front();
    }
    QPrinter printer(target, QPrinter::HighResolution);
    return printOn(printer, text, fontSize);
}

bool QtPlatform::printPdf(const std::string& path, const std::string& text, int fontSize) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLatin1(path));
    return printOn(printer, text, fontSize);
}

}  // namespace ui::qt
