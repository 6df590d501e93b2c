// The commands of harmovel-chord, one row each: its name, whether its answer fits one line
// (so that the batch mode takes it), and what it does. A new command is one more row.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/chord_options.h"
#include "cli/chord_session.h"
#include "cli/readout_namer.h"

namespace cli {

// What the commands of one run share: the session in the start-up directory, started once on
// first use (it reads the data file there, as the window does).
class ChordContext {
  public:
    explicit ChordContext(std::string directory) : directory_(std::move(directory)) {}
    ChordSession& session();
    // The namer for a spelling; Kept is the one the session started with.
    ReadoutNamer namer(Spelling s);

  private:
    std::string directory_;
    std::unique_ptr<ChordSession> session_;
};

// A command's answer: what it prints (UTF-8), and on bad input the one-line reason and the
// lines that may follow it on a single command's standard error.
struct Answer {
    std::string out;
    std::string why;
    std::string more;
};

struct Command {
    std::string_view name;
    bool answersInOneLine;
    int (*run)(const Options& o, ChordContext& context, Answer& answer);
};

std::span<const Command> commands();
// The command of that name, or nullptr.
const Command* findCommand(std::string_view name);
// "name, build or frets".
std::string commandNames();

// The chord types with the symbols each answers to, and the instrument families, as --help and
// an unknown chord type list them.
std::string chordTypeList();
std::string familyList();

}  // namespace cli
