/*
 * Gives each input line one output line, by putting the command line's options before the line's
 * own words and sending both through the reader and command table that a single command uses. One
 * context serves the whole run, so later lines find the session as earlier ones left it. The line
 * count and the highest status build up from call to call.
 */
#include "cli/chord_batch.h"

#include <algorithm>

#include "cli/typed_text.h"

namespace cli {

ChordBatch::ChordBatch(std::vector<std::string> options, std::string directory)
    : options_(std::move(options)), context_(std::move(directory)) {
    // The data file is read once, at the start, as the window reads it.
    if (const std::optional<std::string> w = context_.session().dataFileWarning())
        warning_ = warningLine(*w);
}

void ChordBatch::answer(std::string_view line, std::string& out, std::string& err) {
    ++lineNumber_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string> words = lineWords(line);
    if (words.empty()) {
        out += '\n';
        return;
    }
    // The shared options stand first so that a line can override them: --flats on the command line
    // and --sharps on the line spell sharps.
    std::vector<std::string> args = options_;
    args.insert(args.end(), std::make_move_iterator(words.begin()),
                std::make_move_iterator(words.end()));
    Options o;
    Answer a;
    int status = readOptions(args, o, a.why) ? 0 : 2;
    if (status == 0) {
        const Command* command = o.words.empty() ? nullptr : findCommand(o.words.front());
        if (o.help || o.version) {
            a.why = "--help and --version are not taken in a line of commands";
        } else if (o.words.empty()) {
            a.why = "missing command (" + commandNames() + ")";
        } else if (command == nullptr) {
            a.why = "unknown command " + quoted(o.words.front());
        } else if (!command->answersInOneLine) {
            a.why = std::string(command->name) + " answers with more than one line: run it alone";
        } else {
            status = runCommand(*command, o, context_, a);
        }
        // The refusals above leave status at 0, so the reason itself has to raise it to 2.
        if (!a.why.empty()) status = std::max(status, 2);
    }
    if (!a.why.empty()) {
        err += "harmovel-chord: line " + std::to_string(lineNumber_) + ": " + a.why + "\n";
        a.out.clear();
    }
    // Dropped before the replacement, or the last line feed would become a trailing tab.
    if (a.out.ends_with('\n')) a.out.pop_back();
    std::replace(a.out.begin(), a.out.end(), '\n', '\t');
    out += a.out;
    out += '\n';
    status_ = std::max(status_, status);
}

}  // namespace cli
