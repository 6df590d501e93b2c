// The page of text as it is printed, on a printer or into a PDF file: a fixed-pitch font, one
// line of paper for each line of text (never wrapped), chord rows kept whole on a sheet and the
// top margin above every sheet.
#pragma once

#include <QPagedPaintDevice>
#include <string>
#include <vector>

namespace ui::qt {

// What the paper holds of the text at the size asked for, and the size at which it all fits.
struct PageFit {
    int asked = 0;            // points
    double fitted = 0;        // points: asked, or less where the widest line would not fit
    std::size_t widest = 0;   // characters
    std::size_t columns = 0;  // characters that fit across the paper at the asked size
    bool shrunk() const { return fitted < asked; }
};

PageFit fitPage(QPagedPaintDevice& device, int resolution, const std::vector<std::string>& lines,
                int fontSize);
void printPage(QPagedPaintDevice& device, int resolution, const std::vector<std::string>& lines,
               double fontSize);

}  // namespace ui::qt
