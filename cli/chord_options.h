// The options of harmovel-chord, GNU-style anywhere on the line, and the words of a batch line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Spelling { Kept, Sharps, Flats, Mix1, Mix2, Auto };

struct Options {
    Spelling spelling = Spelling::Kept;
    std::optional<std::string> family, tuning;  // as typed
    std::optional<int> capo;
    // The shapes command's own: the frets one hand covers, the highest fret, and its switches.
    std::optional<int> span, highestFret;
    bool noOpen = false, inversions = false, chordPro = false;
    std::vector<std::string> words;  // the command and its operands
    bool help = false, version = false;
};

// Reads the options wherever they stand (a later one wins); false with the reason on a bad one.
bool readOptions(const std::vector<std::string>& args, Options& o, std::string& why);
// The first option of the shapes command among those read, for the other commands to refuse.
std::optional<std::string> shapesOption(const Options& o);

// The words of one line of commands: parted by blanks, a double-quoted run kept as one word.
std::vector<std::string> lineWords(std::string_view line);

}  // namespace cli
