#include "ui/qt/print_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/printed_pages.h"
#include "ui/qt/fonts.h"

namespace ui::qt {

namespace {

QFont pageFont(double pointSize) {
    QFont font = fixedFont(1);
    font.setPointSizeF(pointSize);
    return font;
}

// The width of a line of so many characters on the device.
double lineWidth(QPaintDevice& device, double pointSize, std::size_t characters) {
    return QFontMetricsF(pageFont(pointSize), &device)
        .horizontalAdvance(QString(static_cast<qsizetype>(characters), QLatin1Char('M')));
}

}  // namespace

PageFit fitPage(QPagedPaintDevice& device, int resolution, const std::vector<std::string>& lines,
                int fontSize) {
    // The page text carries its own margins, so the whole printable area is the page's.
    const double width = device.pageLayout().paintRectPixels(resolution).width();
    PageFit fit{fontSize, double(fontSize), widestLine(lines), 0};
    const double advance = lineWidth(device, fontSize, 1);
    fit.columns = advance > 0 ? static_cast<std::size_t>(std::floor(width / advance)) : 0;
    if (fit.widest <= fit.columns) return fit;
    fit.fitted = fittedFontSize(fontSize, fit.widest, fit.columns);
    // Font sizes do not scale their advance exactly: step down until the line fits.
    while (fit.fitted > 0.5 && lineWidth(device, fit.fitted, fit.widest) > width) fit.fitted -= 0.1;
    fit.fitted = std::round(fit.fitted * 10) / 10;
    return fit;
}

void printPage(QPagedPaintDevice& device, int resolution, const std::vector<std::string>& lines,
               double fontSize) {
    const QFont font = pageFont(fontSize);
    const QFontMetricsF metrics(font, &device);
    const double height = device.pageLayout().paintRectPixels(resolution).height();
    const int perSheet = std::max(1, static_cast<int>(std::floor(height / metrics.lineSpacing())));
    QPainter painter(&device);
    painter.setFont(font);
    bool first = true;
    for (const std::vector<std::string>& sheet : printedSheets(lines, perSheet)) {
        if (!first) device.newPage();
        first = false;
        double baseline = metrics.ascent();
        for (const std::string& line : sheet) {
            // Drawn at a point, a line is never wrapped.
            painter.drawText(QPointF(0, baseline), QString::fromLatin1(line));
            baseline += metrics.lineSpacing();
        }
    }
}

}  // namespace ui::qt
