// The page of text as it is printed, on a printer or into a PDF file: a fixed-pitch font of the
// given size, one printed line per line feed, pages broken where they are full.
#pragma once

#include <QPagedPaintDevice>
#include <string>

namespace ui::qt {

void printPage(QPagedPaintDevice& device, int resolution, const std::string& text, int fontSize);

}  // namespace ui::qt
