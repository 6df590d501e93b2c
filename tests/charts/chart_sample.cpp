// Writes the chord charts the window saves, for a test to render and for the README: a PDF page
// of the guitar's C major shapes with a capo, the left-handed view on a second page, an SVG
// sheet of ukulele shapes and one SVG file of a single box.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shapes/chart.h"
#include "shapes/shape_finder.h"
#include "shapes/shape_names.h"
#include "shapes/shape_text.h"

namespace {

std::vector<shapes::ChartBox> boxesOf(const shapes::Chord& chord,
                                      const shapes::Instrument& instrument, std::size_t most) {
    shapes::FinderSettings settings;
    settings.inversions = true;
    std::vector<shapes::ChartBox> boxes;
    for (const shapes::ChordShape& shape : shapes::findShapes(chord, instrument, settings))
        if (boxes.size() < most)
            boxes.push_back({shape, shapes::shapeSymbol(chord, shape, theory::kFlats)});
    return boxes;
}

bool write(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: chart_sample DIRECTORY\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    const shapes::Instrument guitar{{40, 45, 50, 55, 59, 64}, -1, 2};
    const shapes::Instrument ukulele{{67, 60, 64, 69}};
    const shapes::Chord c{{0, 4, 7}, 0, 0}, g7{{7, 11, 2, 5}, 7, 3};
    const std::string header = "C major - tuning " + shapes::tuningText(guitar, theory::kFlats);
    std::vector<shapes::Drawing> pages = shapes::chartPages(boxesOf(c, guitar, 18), header, false);
    const std::vector<shapes::Drawing> left =
        shapes::chartPages(boxesOf(c, guitar, 6), header + " (left hand)", true);
    pages.insert(pages.end(), left.begin(), left.end());
    const std::vector<shapes::ChartBox> uke = boxesOf(g7, ukulele, 8);
    shapes::Drawing single;
    shapes::drawBox(single, uke.front().shape, uke.front().name, false, 0, 0);
    const bool ok =
        write(dir + "/chart.pdf", shapes::pdfOf(pages)) &&
        write(dir + "/sheet.svg",
              shapes::svgOf(shapes::chartDrawing(
                  uke, "G7 - tuning " + shapes::tuningText(ukulele, theory::kFlats), false, 4))) &&
        write(dir + "/box.svg", shapes::svgOf(single));
    return ok ? 0 : 1;
}
