#include "ui/qt/print_page.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "ui/qt/fonts.h"

namespace ui::qt {

void printPage(QPagedPaintDevice& device, int resolution, const std::string& text, int fontSize) {
    QTextDocument page;
    // Laid out on the device's whole printable area: the page text carries its own margins and
    // its font was chosen for that width, so the page adds none (left to itself, it would add
    // two centimetres a side and break a full row of diagrams).
    page.documentLayout()->setPaintDevice(&device);
    page.setDocumentMargin(0);
    page.setPageSize(device.pageLayout().paintRectPixels(resolution).size());
    page.setDefaultFont(fixedFont(fontSize));
    page.setPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    page.print(&device);
}

}  // namespace ui::qt
