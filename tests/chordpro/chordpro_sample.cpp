// Writes ChordPro sheets of chord shapes for instruments of four to eight strings, and beside
// each what a reader must find in it: one line "name|base fret|frets|fingers" per define line.
// Also a six-string sheet without fingers for readers of the older format.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shapes/shape_finder.h"
#include "shapes/shape_names.h"
#include "shapes/shape_text.h"
#include "theory/chord_types.h"

namespace {

struct Sample {
    const char* file;
    shapes::Instrument instrument;
};

std::string expectedLine(const shapes::ChordShape& shape, const std::string& symbol) {
    // The define line's own fields, in the order a reader reports them.
    const std::string define = shapes::chordProDefine(shape, symbol);
    const auto field = [&](const std::string& from, const std::string& to) {
        const std::size_t start = define.find(from) + from.size();
        return define.substr(start, define.find(to, start) - start);
    };
    return symbol + "|" + field(" base-fret ", " ") + "|" + field(" frets ", " fingers") + "|" +
           field(" fingers ", "}");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: chordpro_sample DIRECTORY\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<Sample> samples = {
        {"ukulele", {{67, 60, 64, 69}}},
        {"banjo", {{67, 50, 55, 59, 62}, 0}},
        {"guitar", {{40, 45, 50, 55, 59, 64}}},
        {"guitar-capo", {{40, 45, 50, 55, 59, 64}, -1, 3}},
        {"seven", {{35, 40, 45, 50, 55, 59, 64}}},
        {"eight", {{30, 35, 40, 45, 50, 55, 59, 64}}},
    };
    for (const Sample& sample : samples) {
        std::vector<shapes::ChordShape> all;
        std::vector<std::string> symbols;
        for (int type = 0; type < 28; ++type) {
            const theory::ChordType& t = theory::kChordTypes[static_cast<std::size_t>(type)];
            const int root = (type * 5) % 12;  // the types on roots around the circle of fourths
            shapes::Chord chord{{}, root, type};
            for (int i = 0; i < t.count; ++i) chord.notes.push_back((root + t.offsets[i]) % 12);
            shapes::FinderSettings settings;
            settings.inversions = true;
            const std::vector<shapes::ChordShape> found =
                shapes::findShapes(chord, sample.instrument, settings);
            for (std::size_t i = 0; i < found.size() && i < 3; ++i) {
                all.push_back(found[i]);
                symbols.push_back(shapes::shapeSymbol(chord, found[i], theory::kFlats));
            }
            // An inversion too, named with its bass.
            for (const shapes::ChordShape& shape : found)
                if (shape.inversion) {
                    all.push_back(shape);
                    symbols.push_back(shapes::shapeSymbol(chord, shape, theory::kFlats));
                    break;
                }
        }
        std::ofstream sheet(dir + "/" + sample.file + ".cho", std::ios::binary);
        sheet << "{title: " << sample.file << "}\n"
              << shapes::chordProSheet(all, symbols, sample.instrument, theory::kFlats);
        std::ofstream expected(dir + "/" + sample.file + ".expected", std::ios::binary);
        // ChordSheetJS 15 reads a base fret of one digit only and leaves out the define lines
        // of shapes from the tenth fret up, which ChordPro allows: those are not expected.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].baseFret < 10) expected << expectedLine(all[i], symbols[i]) << "\n";
        if (sample.instrument.openKeys.size() == 6 && sample.instrument.capo == 0) {
            std::ofstream plain(dir + "/chordii.cho", std::ios::binary);
            plain << "{title: Chord shapes}\n{comment: tuning "
                  << shapes::tuningText(sample.instrument, theory::kFlats) << "}\n";
            for (std::size_t i = 0; i < all.size(); ++i)
                plain << shapes::chordProDefine(all[i], symbols[i], false) << "\n";
            plain << "[" << symbols.front() << "]A line with a chord\n";
        }
        if (!sheet || !expected) return 1;
    }
    return 0;
}
