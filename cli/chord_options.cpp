/*
 * Sorts arguments into options and words in one pass from left to right. Each argument is tried as
 * a plain word, then against the spellings, the flags and the options with a value, and the first
 * table that knows it settles it. The tables point at members of Options, so a new flag or numeric
 * option needs a row and a field but no new branch. lineWords cuts a batch line into the same kind
 * of arguments.
 */
#include "cli/chord_options.h"

#include <utility>

#include "cli/typed_text.h"
#include "shapes/instrument.h"

namespace cli {

namespace {

// The options that take no value.
struct Flag {
    std::string_view name;
    // Says which switch of Options the row sets, through o.*(flag->field).
    bool Options::*field;
};
constexpr Flag kFlags[] = {{"--help", &Options::help},
                           {"--version", &Options::version},
                           {"--no-open", &Options::noOpen},
                           {"--inversions", &Options::inversions},
                           {"--chordpro", &Options::chordPro}};

// The options that take one, "--name value" or "--name=value"; a number within its range.
struct Valued {
    std::string_view name;
    std::optional<int> Options::*number;  // nullptr: a text
    int low, high;
    const char* what;
};
// The text options have no number field to point at, so readOptions stores those two by name.
constexpr Valued kValued[] = {
    {"--family", nullptr, 0, 0, ""},
    {"--tuning", nullptr, 0, 0, ""},
    {"--capo", &Options::capo, 0, 15, "capo fret"},
    {"--span", &Options::span, 3, 6, "span"},
    {"--max-fret", &Options::highestFret, 1, shapes::kLastFret, "highest fret"}};

const Flag* findFlag(std::string_view name) {
    for (const Flag& f : kFlags)
        if (f.name == name) return &f;
    return nullptr;
}

const Valued* findValued(std::string_view name) {
    for (const Valued& v : kValued)
        if (v.name == name) return &v;
    return nullptr;
}

std::optional<int> numberIn(const std::string& text, int low, int high) {
    // Two digits at most, so stoi cannot overflow or throw. "07" is read as 7, while "007", "-1"
    // and "+3" are refused before the range is looked at.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < low || n > high) return std::nullopt;
    return n;
}

}  // namespace

std::optional<std::string> shapesOption(const Options& o) {
    if (o.span) return "--span";
    if (o.highestFret) return "--max-fret";
    if (o.noOpen) return "--no-open";
    if (o.inversions) return "--inversions";
    if (o.chordPro) return "--chordpro";
    return std::nullopt;
}

// Writes into `o` as it goes and does not clear it first, so it needs a fresh Options, and after a
// false return that holds whatever came before the bad argument.
bool readOptions(const std::vector<std::string>& args, Options& o, std::string& why) {
    static const std::pair<std::string_view, Spelling> spellings[] = {
        {"--sharps", Spelling::Sharps},
        {"--flats", Spelling::Flats},
        {"--mix1", Spelling::Mix1},
        {"--mix2", Spelling::Mix2},
        {"--auto", Spelling::Auto}};
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // A lone "-" is a word, which is how the batch mode is asked for. After "--" everything is
        // a word, even one that starts with a dash.
        if (operandsOnly || arg.size() < 2 || arg[0] != '-' || arg == "-") {
            o.words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        std::optional<std::string> value;
        // Cut at the first equals sign, so "--tuning=a=b" gives the value "a=b". "--capo=" gives
        // an empty value, which is not the same as none: it does not take the next argument.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        }
        bool known = false;
        for (const auto& [name, s] : spellings) {
            if (arg == name && !value) {
                o.spelling = s;
                known = true;
            }
        }
        if (known) continue;
        if (const Flag* flag = findFlag(arg)) {
            if (value) {
                why = "option '" + arg + "' takes no argument";
                return false;
            }
            o.*(flag->field) = true;
            continue;
        }
        const Valued* valued = findValued(arg);
        if (valued == nullptr) {
            // Quotes the argument as it was typed, since `arg` has lost its value by now.
            why = "unrecognized option " + quoted(args[i]);
            return false;
        }
        if (!value) {
            if (i + 1 == args.size()) {
                why = "option '" + arg + "' requires an argument";
                return false;
            }
            // The next argument is the value whatever it looks like: "--capo --flats" tries
            // "--flats" as the fret and fails. Stepping i keeps it from being read a second time.
            value = args[++i];
        }
        if (arg == "--family") o.family = value;
        if (arg == "--tuning") o.tuning = value;
        if (valued->number != nullptr) {
            const std::optional<int> n = numberIn(*value, valued->low, valued->high);
            if (!n) {
                why = "invalid " + std::string(valued->what) + " " + quoted(*value) + " (" +
                      std::to_string(valued->low) + " to " + std::to_string(valued->high) + ")";
                return false;
            }
            o.*(valued->number) = n;
        }
    }
    return true;
}

std::vector<std::string> lineWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        bool inQuotes = false;
        // A quote may open in the middle of a word and is itself dropped, so --tuning="Open G"
        // becomes the one word --tuning=Open G. A pair of quotes with nothing between gives an
        // empty word, and a quote left open runs to the end of the line.
        for (; i < line.size() && (inQuotes || (line[i] != ' ' && line[i] != '\t')); ++i) {
            if (line[i] == '"') {
                inQuotes = !inQuotes;
            } else {
                word += line[i];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace cli
