/*
 * Runs one command from its arguments to its exit status: it reads the options, answers --help and
 * --version at once, and otherwise looks the first word up in the command table and runs it in a
 * fresh ChordContext. A failure leaves its reason in Answer::why, which the last lines of
 * chordCommand print, so the branches only set a reason and a status. isBatch tells beforehand
 * whether the same arguments mean the batch mode instead.
 */
#include "cli/chord_command.h"

#include "cli/chord_commands.h"
#include "cli/chord_options.h"
#include "cli/typed_text.h"

namespace cli {

namespace {

// The ranges of --capo, --span and --max-fret are written out by hand here, while readOptions
// checks them against kValued in chord_options.cpp, so a changed limit has to be changed in both
// places.
constexpr const char* kUsage =
    "Usage: harmovel-chord [OPTION]... name NOTE...\n"
    "  or:  harmovel-chord [OPTION]... build ROOT TYPE\n"
    "  or:  harmovel-chord [OPTION]... frets NOTE...\n"
    "  or:  harmovel-chord [OPTION]... shapes ROOT TYPE\n"
    "  or:  harmovel-chord [OPTION]... -\n"
    "Name the chord that notes make, build a chord from a root and a chord type, show where\n"
    "its notes lie on a stringed instrument, as the harmovel window does, or print the shapes\n"
    "that play it, easiest first: the frets from the bass string up, x for a muted string,\n"
    "then a tab, the fingers (0 for none), a tab and the chord's name. With -, read name and\n"
    "build commands from standard input, one a line, and answer each with one line.\n"
    "Notes are C, C#, Db, D, ... B in either case; \u266f and \u266d may stand for # and b.\n"
    "\n"
    "  --sharps, --flats, --mix1, --mix2, --auto\n"
    "                      spell black keys as the Sharps and Flats menu does\n"
    "  --family FAMILY     the instrument family for frets\n"
    "  --tuning TUNING     a preset or custom tuning of that family\n"
    "  --capo FRET         the capo fret, 0 to 15; shapes count their frets from it\n"
    "  --span FRETS        for shapes: the frets one hand covers, 3 to 6 (4)\n"
    "  --max-fret FRET     for shapes: the highest fret, 1 to 19 (12)\n"
    "  --no-open           for shapes: no open strings\n"
    "  --inversions        for shapes: also those whose bass is not the root, after the rest\n"
    "  --chordpro          for shapes: print ChordPro define lines instead\n"
    "      --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "\n";

// Kept apart from kUsage because the chord types and families, listed at run time, are printed
// between the two.
constexpr const char* kStatus =
    "\nExit status: 0 when the chord is named (or shapes are found), 1 when it is not (or\n"
    "there are none), 2 on bad input.\n";

}  // namespace

// Options may stand beside the dash, so "--flats -" is a batch, while "- name C" and "--help -"
// are not. A bad option also gives false and its reason is dropped here; chordCommand finds it
// again when given the same arguments.
bool isBatch(const std::vector<std::string>& args) {
    Options o;
    std::string why;
    return readOptions(args, o, why) && !o.help && !o.version && o.words.size() == 1 &&
           o.words.front() == "-";
}

int chordCommand(const std::vector<std::string>& args, const std::string& directory,
                 std::string& out, std::string& err) {
    Options o;
    Answer a;
    int status = readOptions(args, o, a.why) ? 0 : 2;
    if (status == 0 && o.help) {
        out += std::string(kUsage) +
               "Chord types (a caption in any spacing and case, or a symbol " + "beside it):\n" +
               chordTypeList() + "\nInstrument families: " + familyList() + kStatus;
        return 0;
    }
    if (status == 0 && o.version) {
        out += "harmovel-chord " HARMOVEL_VERSION "\n";
        return 0;
    }
    if (status == 0 && o.words.empty()) {
        a.why = "missing command (" + commandNames() + ")";
        status = 2;
    } else if (status == 0) {
        const Command* command = findCommand(o.words.front());
        // An unknown word gets no context, so the data file is not read for it.
        if (command != nullptr) {
            // The data file is read as the window reads it, whatever the command.
            ChordContext context(directory);
            // The command never writes the data file; one it could not read whole is named
            // before the answer, since a custom tuning may be missing for that reason.
            if (const std::optional<std::string> warning = context.session().dataFileWarning())
                err += warningLine(*warning);
            status = runCommand(*command, o, context, a);
            // A chord that could not be named comes back as status 1 with an empty why: its answer
            // is still printed and no error line follows.
            out += a.out;
        } else if (o.words.front() == "-") {
            a.why = "- reads its commands from standard input and takes no operands";
            status = 2;
        } else {
            a.why = "unknown command " + quoted(o.words.front());
            status = 2;
        }
    }
    if (!a.why.empty()) err += "harmovel-chord: " + a.why + "\n" + a.more;
    return status;
}

}  // namespace cli
