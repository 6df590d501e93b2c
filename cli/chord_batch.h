// The batch mode of harmovel-chord (`harmovel-chord -`): commands one a line, each answered
// with one line, for scripts that name thousands of chords. Names come from the theory layer;
// every line is answered as the same command alone on the command line would be.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/chord_commands.h"

namespace cli {

class ChordBatch {
  public:
    // `options` are the command line's (without the "-"); a line's own options come after them.
    ChordBatch(std::vector<std::string> options, std::string directory);

    // Appends the answer to one line (without its line feed) to out: the command's output with
    // its lines parted by tabs, or an empty line for a blank line or bad input, whose reason
    // goes to err with the line's number.
    void answer(std::string_view line, std::string& out, std::string& err);

    // The one-line warning about a data file not read whole, or an empty text.
    const std::string& warning() const { return warning_; }

    // The highest exit status so far: 0 all named, 1 some not named, 2 some bad input.
    int status() const { return status_; }

  private:
    std::vector<std::string> options_;
    ChordContext context_;
    std::string warning_;
    long lineNumber_ = 0;
    int status_ = 0;
};

}  // namespace cli
