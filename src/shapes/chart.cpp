/*
 * Lays chord boxes out on sheets and writes the resulting drawings as PDF or SVG text. chartPages
 * cuts the boxes into page-sized slices and hands each to chartDrawing, which fills one Drawing in
 * twips, with y growing downwards; pdfOf and svgOf then only read it. Both writers paint strokes,
 * dots, bars and captions in that order, so that white finger numbers land on top of the black
 * they sit on.
 */
#include "shapes/chart.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "theory/latin1.h"

namespace shapes {

namespace {

constexpr int kHeaderHeight = 600, kMargin = 300;

// Two decimals whatever the locale: a PDF and an SVG always use a point.
std::string number(double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the returned pointer marks where the text ends; 24
    // gives "24.00".
    return std::string(text, end.ptr);
}

// Text for a PDF string: its delimiters and backslash escaped.
std::string pdfString(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // An unescaped parenthesis could end the string early or leave it open: "C(add9)" becomes
        // "C\(add9\)".
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Converts to UTF-8 first, the encoding the SVG declares; the escaped characters are ASCII and
// cannot occur inside a multi-byte sequence. Quotes stay as they are, so the result fits element
// content, not attribute values.
std::string xmlText(const std::string& text) {
    std::string out;
    for (const char c : theory::latin1ToUtf8(text)) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// Helvetica's average advance for the digits and letters of chord names, in text sizes.
double textWidth(const std::string& text, double size, bool bold) {
    // One byte is one character in Latin-1, so size() counts letters: "Am7" at size 10 is 3 * 10 *
    // 0.56 = 16.8 wide, or 18 in bold.
    return static_cast<double>(text.size()) * size * (bold ? 0.6 : 0.56);
}

}  // namespace

Drawing chartDrawing(const std::vector<ChartBox>& boxes, const std::string& header, bool leftHanded,
                     int perRow) {
    Drawing d;
    // Keeps the division and remainder below from dividing by zero.
    perRow = std::max(1, perRow);
    d.captions.push_back({kMargin + perRow * kBoxWidth / 2, kMargin, 300, header, true});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // With six per row, box 7 falls in column 1 of row 1, so its corner is at 300 + 1500 =
        // 1800 across and 300 + 600 + 2250 = 3150 down.
        const int column = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        drawBox(d, boxes[i].shape, boxes[i].name, leftHanded, kMargin + column * kBoxWidth,
                kMargin + kHeaderHeight + row * kBoxHeight);
    }
    // The sheet is at least a full row wide even with fewer boxes, which keeps the header centred:
    // six per row give 300 + 9000 + 300 = 9600, and the header sits at 4800.
    d.width = std::max(d.width, kMargin + perRow * kBoxWidth) + kMargin;
    d.height = std::max(d.height, kMargin + kHeaderHeight) + kMargin;
    return d;
}

std::vector<Drawing> chartPages(const std::vector<ChartBox>& boxes, const std::string& header,
                                bool leftHanded) {
    constexpr std::size_t perPage = kChartPerRow * kChartRowsPerPage;
    std::vector<Drawing> pages;
    // The test on pages lets an empty list through once, giving one page with only the header.
    // Forty boxes give pages of 36 and 4.
    for (std::size_t first = 0; first < boxes.size() || pages.empty(); first += perPage) {
        const auto end =
            boxes.begin() + static_cast<std::ptrdiff_t>(std::min(boxes.size(), first + perPage));
        pages.push_back(chartDrawing({boxes.begin() + static_cast<std::ptrdiff_t>(first), end},
                                     header, leftHanded));
        if (boxes.empty()) break;
    }
    return pages;
}

namespace {

// One page's content stream: the drawing scaled to the page's width at most 1 twip : 1/20 pt.
std::string pageContent(const Drawing& d) {
    const double pageWidth = 595, pageHeight = 842;
    // A twip is 1/20 pt, so a full row of 9600 twips takes 480 pt at natural size; only drawings
    // wider than 11900 twips are shrunk. Height plays no part in the scale.
    const double scale = std::min(1.0 / 20, pageWidth / std::max(1, d.width));
    const auto px = [&](int x) { return number(x * scale); };
    // PDF measures y upwards from the bottom of the page, so the drawing's top edge, y = 0, lands
    // at 842.
    const auto py = [&](int y) { return number(pageHeight - y * scale); };
    // Black for lines and fills, and square line caps, as the SVG's strokes have. The dots and
    // bars below set no colour and rely on this one.
    std::string content = "0 0 0 RG 0 0 0 rg 2 J\n";
    for (const Stroke& s : d.strokes)
        content += number(s.width * 0.75) + " w " + px(s.x1) + " " + py(s.y1) + " m " + px(s.x2) +
                   " " + py(s.y2) + " l S\n";
    // A circle as four Bezier quarters (0.5523 is the usual control-point distance).
    const auto circle = [&](double cx, double cy, double r) {
        // Takes points, already scaled and flipped. The path starts at the rightmost point and
        // each row of pts holds two control points and the end of a quarter, which is where the
        // next quarter starts; the last one returns to the start.
        const double k = 0.5523 * r;
        std::string c = number(cx + r) + " " + number(cy) + " m\n";
        const double pts[4][6] = {{cx + r, cy + k, cx + k, cy + r, cx, cy + r},
                                  {cx - k, cy + r, cx - r, cy + k, cx - r, cy},
                                  {cx - r, cy - k, cx - k, cy - r, cx, cy - r},
                                  {cx + k, cy - r, cx + r, cy - k, cx + r, cy}};
        for (const auto& p : pts) {
            for (const double v : p) c += number(v) + " ";
            c += "c\n";
        }
        return c + "f\n";
    };
    for (const Dot& dot : d.dots)
        content += circle(dot.cx * scale, pageHeight - dot.cy * scale, dot.radius * scale);
    for (const Bar& b : d.bars) {
        // Two half circles joined by a rectangle.
        const double r = b.height * scale / 2;
        // The bar's middle line: half its height below its top. A bar 300 by 100 twips at 1/20 has
        // r = 2.5, circle centres 2.5 and 12.5 from its left edge, and a rectangle 10 wide between
        // them.
        const double y = pageHeight - (b.top * scale + r);
        content += circle(b.left * scale + r, y, r) + circle((b.left + b.width) * scale - r, y, r);
        content += number(b.left * scale + r) + " " + number(y - r) + " " +
                   number(b.width * scale - 2 * r) + " " + number(2 * r) + " re f\n";
    }
    for (const Caption& c : d.captions) {
        // The text takes 80% of the caption's height and its baseline lies 78% down: a height of
        // 300 gives 12 pt with the baseline 11.7 pt below the top.
        const double size = c.height * scale * 0.8;
        const double width = textWidth(c.text, size, c.bold);
        const double baseline = pageHeight - (c.top + c.height * 0.78) * scale;
        // The fill colour outlasts a text block, so each caption sets its own. Td places the left
        // end of the text, hence half the estimated width is taken off cx.
        content += std::string(c.onDot ? "1 1 1 rg" : "0 0 0 rg") + " BT /" +
                   (c.bold ? "F2 " : "F1 ") + number(size) + " Tf " +
                   number(c.cx * scale - width / 2) + " " + number(baseline) + " Td (" +
                   pdfString(c.text) + ") Tj ET\n";
    }
    return content;
}

}  // namespace

std::string pdfOf(const std::vector<Drawing>& pages) {
    // Objects: 1 catalog, 2 page tree, 3 and 4 the fonts, then a page and its content per page.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
    };
    std::string kids;
    for (const Drawing& page : pages) {
        // Object numbers are vector index plus one, so the first page is object 5 with its content
        // in 6, the next 7 and 8. Both must be pushed together, in this order.
        const std::size_t pageObject = objects.size() + 1;
        kids += std::to_string(pageObject) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " +
                          std::to_string(pageObject + 1) +
                          " 0 R /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> >>");
        // /Length must be the exact byte count of the stream, so the content is built before its
        // header.
        const std::string content = pageContent(page);
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
    }
    // Fills the slot held empty above: the page tree must be object 2, but its kids are known only
    // now.
    objects[1] =
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the xref table lists the byte where each
        // object starts.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Entry 0 is the head of the free list, not a real object, hence one more than objects.size().
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char line[24];
        // Each xref entry must be exactly 20 bytes, so the blank before the newline belongs to it.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string svgOf(const Drawing& d) {
    // 1440 twips to the inch over 96 pixels is 15. Stroke widths are pixels already and skip this.
    const auto px = [](int v) { return number(v / 15.0); };
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        px(d.width) + "\" height=\"" + px(d.height) + "\" viewBox=\"0 0 " + px(d.width) + " " +
        px(d.height) + "\">\n" + "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (const Stroke& s : d.strokes)
        svg += "<line x1=\"" + px(s.x1) + "\" y1=\"" + px(s.y1) + "\" x2=\"" + px(s.x2) +
               "\" y2=\"" + px(s.y2) + "\" stroke=\"black\" stroke-width=\"" +
               std::to_string(s.width) + "\" stroke-linecap=\"square\"/>\n";
    for (const Dot& dot : d.dots)
        svg += "<circle cx=\"" + px(dot.cx) + "\" cy=\"" + px(dot.cy) + "\" r=\"" + px(dot.radius) +
               "\" fill=\"black\"/>\n";
    for (const Bar& b : d.bars)
        svg += "<rect x=\"" + px(b.left) + "\" y=\"" + px(b.top) + "\" width=\"" + px(b.width) +
               "\" height=\"" + px(b.height) + "\" rx=\"" + px(b.height / 2) +
               "\" fill=\"black\"/>\n";
    // Same proportions as in the PDF, but text-anchor centres the text, so no width estimate is
    // needed.
    for (const Caption& c : d.captions)
        svg +=
            "<text x=\"" + px(c.cx) + "\" y=\"" + px(c.top + c.height * 78 / 100) +
            "\" font-family=\"Helvetica, Arial, sans-serif\" font-size=\"" + px(c.height * 8 / 10) +
            "\" text-anchor=\"middle\"" + (c.bold ? " font-weight=\"bold\"" : "") +
            (c.onDot ? " fill=\"white\"" : " fill=\"black\"") + ">" + xmlText(c.text) + "</text>\n";
    return svg + "</svg>\n";
}

}  // namespace shapes
