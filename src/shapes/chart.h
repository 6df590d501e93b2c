// Chord charts: boxes laid out several per row under a header (the tuning and the capo), and
// the drawing written as a PDF page or as SVG. The files are written by hand: a page of lines,
// circles and Helvetica text needs no toolkit.
#pragma once

#include <string>
#include <vector>

#include "shapes/box_drawing.h"

namespace shapes {

struct ChartBox {
    ChordShape shape;
    std::string name;
};

inline constexpr int kChartPerRow = 6;
// The rows of boxes an A4 page holds under its header.
inline constexpr int kChartRowsPerPage = 6;

// A sheet of boxes, `perRow` to a row, with the header above them.
Drawing chartDrawing(const std::vector<ChartBox>& boxes, const std::string& header, bool leftHanded,
                     int perRow = kChartPerRow);
// The boxes on as many A4 pages as they need, each with the header.
std::vector<Drawing> chartPages(const std::vector<ChartBox>& boxes, const std::string& header,
                                bool leftHanded);

// A PDF document of A4 pages (Latin-1 text), each drawing scaled to fit the page's width.
std::string pdfOf(const std::vector<Drawing>& pages);
// An SVG document (UTF-8), one twip 1/15 of a pixel.
std::string svgOf(const Drawing& drawing);

}  // namespace shapes
