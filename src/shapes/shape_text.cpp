/*
 * Formats shapes as plain text: fret and finger rows, the tuning, a character box and ChordPro
 * lines. The functions only read the shape, so its fingers, barre and baseFret must be set
 * beforehand. Box rows and ChordPro frets both count from baseFret, and chordProSheet builds on
 * tuningText and chordProDefine.
 */
#include "shapes/shape_text.h"

#include <algorithm>

#include "theory/note_names.h"

namespace shapes {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The rows a box draws: at least four frets, more for a shape that reaches further.
int boxRows(const ChordShape& shape) {
    // Base fret 1 and highest fret 3 still give four rows; base 5 and highest 9 give five.
    return std::max(4, highestFret(shape) - shape.baseFret + 1);
}

}  // namespace

std::string fretsText(const ChordShape& shape) {
    std::string text;
    for (int i = 0; i < shape.strings; ++i) {
        if (i > 0) text += ' ';
        const int f = shape.frets[at(i)];
        text += f == kMuted ? std::string("x") : std::to_string(f);
    }
    return text;
}

std::string fingersText(const ChordShape& shape) {
    std::string text;
    for (int i = 0; i < shape.strings; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(shape.fingers[at(i)]);
    }
    return text;
}

std::string tuningText(const Instrument& instrument, theory::SpellingMode mode) {
    std::string text;
    for (const int key : instrument.openKeys) {
        if (!text.empty()) text += ' ';
        // Only the pitch class is shown, so strings an octave apart read the same: keys 40 and 64
        // are both E.
        text += theory::notename(key % 12, mode);
    }
    if (instrument.capo > 0) text += ", capo " + std::to_string(instrument.capo);
    return text;
}

std::vector<std::string> boxLines(const ChordShape& shape, const std::string& name,
                                  bool leftHanded) {
    const int n = shape.strings;
    const auto column = [&](int string) { return 2 * (leftHanded ? n - 1 - string : string); };
    const std::size_t width = static_cast<std::size_t>(2 * n - 1);
    std::vector<std::string> lines{name};
    std::string marks(width, ' ');
    for (int i = 0; i < n; ++i) {
        const int f = shape.frets[at(i)];
        if (f == kMuted) marks[at(column(i))] = 'x';
        if (f == 0) marks[at(column(i))] = 'o';
    }
    lines.push_back(marks);
    // "=" stands for the nut and "-" for a box that starts further up the neck.
    lines.push_back(std::string(width, shape.baseFret == 1 ? '=' : '-'));
    for (int row = 0; row < boxRows(shape); ++row) {
        const int fret = shape.baseFret + row;
        std::string line(width, ' ');
        for (int i = 0; i < n; ++i) {
            const int f = shape.frets[at(i)];
            // One character is enough, as fingers run from 0 to 4.
            line[at(column(i))] = f == fret ? static_cast<char>('0' + shape.fingers[at(i)]) : '|';
        }
        // Without a barre its fret is 0, which no row matches, since rows start at fret 1 or
        // higher.
        if (shape.barre.fret == fret) {
            // Mirroring swaps the two ends, so the smaller column is sought again.
            const int from = std::min(column(shape.barre.first), column(shape.barre.last));
            const int to = std::max(column(shape.barre.first), column(shape.barre.last));
            // Finger digits stay visible; the gaps are filled, and so are strings that the barre
            // crosses but that are stopped at a higher fret.
            for (int c = from; c <= to; ++c)
                if (line[at(c)] == ' ' || line[at(c)] == '|') line[at(c)] = '-';
        }
        if (row == 0 && shape.baseFret != 1) line += "  " + std::to_string(shape.baseFret) + "fr";
        lines.push_back(line);
    }
    return lines;
}

std::string chordProDefine(const ChordShape& shape, const std::string& symbol, bool withFingers) {
    std::string text =
        "{define: " + symbol + " base-fret " + std::to_string(shape.baseFret) + " frets";
    // Frets are written relative to the base fret, with 1 for the first row: 5 7 7 6 5 5 at base 5
    // becomes 1 3 3 2 1 1. Open strings stay 0 whatever the base.
    for (int i = 0; i < shape.strings; ++i) {
        const int f = shape.frets[at(i)];
        text += ' ';
        text +=
            f == kMuted ? std::string("x") : std::to_string(f == 0 ? 0 : f - shape.baseFret + 1);
    }
    if (withFingers) text += " fingers " + fingersText(shape);
    return text + "}";
}

std::string chordProSheet(const std::vector<ChordShape>& shapes,
                          const std::vector<std::string>& symbols, const Instrument& instrument,
                          theory::SpellingMode mode) {
    std::string text = "{comment: tuning " + tuningText(instrument, mode) + "}\n";
    // Pairs shapes and symbols by index and stops at the end of the shorter list.
    for (std::size_t i = 0; i < shapes.size() && i < symbols.size(); ++i)
        text += chordProDefine(shapes[i], symbols[i]) + "\n";
    return text;
}

}  // namespace shapes
