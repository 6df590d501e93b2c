// The commands of harmovel-chord, one row each: its name, whether its answer fits one line
// (so that the batch mode takes it), and what it does. A new command is one more row.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    bool takesShapeOptions;  // --span, --max-fret, --no-open, --inversions, --chordpro
    int (*run)(const Options& o, ChordContext& context, Answer& answer);
};

// Runs the command on the options, refusing those it does not take.
int runCommand(const Command& c, const Options& o, ChordContext& context, Answer& a);

std::span<const Command> commands();
// The command of that name, or nullptr.
const Command* findCommand(std::string_view name);
// "name, build or frets".
std::string commandNames();

// The operands the commands share; each false or nothing with the reason in the answer.
bool readNotes(std::span<const std::string> typed, std::vector<theory::PitchClass>& notes,
               std::string& why);
struct RootAndType {
    theory::PitchClass root;
    int type;           // a chord button's index
    std::string typed;  // as typed, for messages
};
std::optional<RootAndType> readRootAndType(const Options& o, Answer& a);
// The family, tuning and capo of the options put into effect.
bool pickInstrument(const Options& o, ChordSession& session, Answer& a);

// The chord types with the symbols each answers to, and the instrument families, as --help and
// an unknown chord type list them.
std::string chordTypeList();
std::string familyList();

}  // namespace cli
