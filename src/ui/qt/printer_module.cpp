// The printer module, lib/harmovel/harmovel-printer.so: the system's printers through Qt's print
// support, which the program opens at its first print rather than at start-up.
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>

#include "ui/program_module.h"

// Whether the system has any printer at all.
HARMOVEL_MODULE_ENTRY bool harmovel_has_printer() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// Prints what printPage draws on the default printer, or the first one where none is the
// default; false when the printer failed. The printer's name goes into *name.
HARMOVEL_MODULE_ENTRY bool harmovel_print(
    const std::function<void(QPagedPaintDevice&, int)>& printPage, QString* name) {
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty()) return false;
        target = all.front();
    }
    *name = target.printerName();
    QPrinter printer(target, QPrinter::HighResolution);
    // The printer's own paper, not the toolkit's default; and a title the print queue shows.
    const QPageSize paper = target.defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setDocName(QStringLiteral("harmovel chords"));
    printPage(printer, printer.resolution());
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}
