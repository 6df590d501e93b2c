// Printing a page of text in a fixed-pitch font on the default printer, or into a PDF file where
// the system has no printer at all.
#include <QApplication>
#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "ui/qt/fonts.h"
#include "ui/qt/qt_platform.h"

namespace ui::qt {

namespace {

bool printOn(QPrinter& printer, const std::string& text, int fontSize) {
    QTextDocument page;
    page.setDefaultFont(fixedFont(fontSize));
    page.setPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    page.print(&printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace

bool QtPlatform::print(const std::string& text, int fontSize) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                          "No printer found - save the page as PDF",
                                                          QString(), "PDF Files (*.pdf)");
        if (file.isEmpty()) return true;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file.endsWith(".pdf", Qt::CaseInsensitive) ? file
                                                                             : file + ".pdf");
        return printOn(printer, text, fontSize);
    }
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) target = QPrinterInfo::availablePrinters().front();
    QPrinter printer(target, QPrinter::HighResolution);
    return printOn(printer, text, fontSize);
}

}  // namespace ui::qt
