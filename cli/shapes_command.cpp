#include "cli/shapes_command.h"

#include "cli/chord_session.h"
#include "cli/typed_text.h"
#include "shapes/shape_finder.h"
#include "shapes/shape_names.h"
#include "shapes/shape_text.h"
#include "shapes/window_input.h"
#include "theory/chord_type_words.h"
#include "theory/latin1.h"

namespace cli {

namespace {

constexpr const char* kUsage =
    "Usage: harmovel-chord [OPTION]... shapes ROOT TYPE\n"
    "Print the playable shapes of the chord of TYPE (a chord button's caption) on ROOT, one per\n"
    "line, easiest first: the frets from the bass string up, x for a muted string, then a tab,\n"
    "the fingers (0 for none), a tab and the chord's name.\n"
    "\n"
    "  --family FAMILY     the instrument family (GUITAR, UKULELE, ...)\n"
    "  --tuning TUNING     a preset or custom tuning of that family\n"
    "  --capo FRET         the capo fret, 0 to 15; frets are counted from the capo\n"
    "  --span FRETS        the frets one hand covers, 3 to 6 (4)\n"
    "  --max-fret FRET     the highest fret, 1 to 19 (12)\n"
    "  --no-open           no open strings\n"
    "  --inversions        also shapes whose bass is not the root, after the others\n"
    "  --chordpro          print ChordPro define lines instead\n"
    "  --sharps, --flats, --mix1, --mix2, --auto\n"
    "                      spell the names as the Sharps and Flats menu does\n"
    "\n"
    "Exit status: 0 when shapes are found, 1 when there are none, 2 on bad input.\n";

// The options that take a value, in either form "--name value" or "--name=value".
const char* const kValued[] = {"--family", "--tuning", "--capo", "--span", "--max-fret"};

bool valued(const std::string& arg) {
    for (const char* name : kValued)
        if (arg == name) return true;
    return false;
}

struct ShapesOptions {
    std::optional<std::string> family, tuning;
    std::optional<int> capo;
    shapes::FinderSettings settings;
    Spelling spelling = Spelling::Kept;
    bool chordpro = false, help = false;
    std::vector<std::string> words;
};

std::optional<int> number(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < low || n > high) return std::nullopt;
    return n;
}

bool readoptions(const std::vector<std::string>& args, ShapesOptions& o, std::string& why) {
    const std::pair<const char*, Spelling> spellings[] = {{"--sharps", Spelling::Sharps},
                                                          {"--flats", Spelling::Flats},
                                                          {"--mix1", Spelling::Mix1},
                                                          {"--mix2", Spelling::Mix2},
                                                          {"--auto", Spelling::Auto}};
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (operandsOnly || arg.size() < 2 || arg[0] != '-' || arg == "-") {
            o.words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (valued(arg)) {
            if (!value) {
                if (i + 1 == args.size()) {
                    why = "option '" + arg + "' requires an argument";
                    return false;
                }
                value = args[++i];
            }
            if (arg == "--family") o.family = value;
            if (arg == "--tuning") o.tuning = value;
            const struct {
                const char* name;
                int low, high;
                const char* what;
            } ranges[] = {{"--capo", 0, 15, "capo fret"},
                          {"--span", 3, 6, "span"},
                          {"--max-fret", 1, shapes::kLastFret, "highest fret"}};
            for (const auto& r : ranges) {
                if (arg != r.name) continue;
                const std::optional<int> n = number(*value, r.low, r.high);
                if (!n) {
                    why = "invalid " + std::string(r.what) + " '" + *value + "' (" +
                          std::to_string(r.low) + " to " + std::to_string(r.high) + ")";
                    return false;
                }
                if (arg == "--capo") o.capo = n;
                if (arg == "--span") o.settings.span = *n;
                if (arg == "--max-fret") o.settings.highestFret = *n;
            }
            continue;
        }
        if (value) {
            why = "option '" + arg + "' takes no argument";
            return false;
        }
        bool known = true;
        if (arg == "--no-open")
            o.settings.openStrings = false;
        else if (arg == "--inversions")
            o.settings.inversions = true;
        else if (arg == "--chordpro")
            o.chordpro = true;
        else if (arg == "--help")
            o.help = true;
        else
            known = false;
        for (const auto& [name, s] : spellings)
            if (arg == name) {
                o.spelling = s;
                known = true;
            }
        if (!known) {
            why = "unrecognized option '" + args[i] + "'";
            return false;
        }
    }
    return true;
}

// The first operand, skipping options and the values of those that take one.
bool namesShapes(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") return i + 1 < args.size() && args[i + 1] == "shapes";
        if (arg.size() < 2 || arg[0] != '-') return arg == "shapes";
        if (valued(arg)) ++i;
    }
    return false;
}

int run(const ShapesOptions& o, const std::string& directory, std::string& out, std::string& why) {
    if (o.words.size() < 3) {
        why = "shapes takes a root and a chord type";
        return 2;
    }
    // The chord type is every word after the root, so that "shapes C minor 7th" needs no quotes.
    std::string typed = o.words[2];
    for (std::size_t i = 3; i < o.words.size(); ++i) typed += " " + o.words[i];
    const std::optional<theory::PitchClass> root = parsenote(o.words[1]);
    if (!root) {
        why = "'" + o.words[1] + "' is no note name";
        return 2;
    }
    const std::optional<int> type = theory::chordTypeOfWords(programText(typed));
    if (!type) {
        why = "no chord type " + quoted(typed);
        return 2;
    }
    ChordSession session(directory);
    session.spell(o.spelling);
    const std::optional<std::string> family =
        o.family ? std::optional(programText(*o.family)) : std::nullopt;
    const std::optional<std::string> tuning =
        o.tuning ? std::optional(programText(*o.tuning)) : std::nullopt;
    switch (session.instrument(family, tuning, o.capo)) {
        case Pick::Done:
            break;
        case Pick::NoFamily:
            why = "no instrument family " + quoted(*o.family);
            return 2;
        case Pick::NoTuning:
            why = "no tuning " + quoted(*o.tuning) + " in the family " + session.familyText();
            return 2;
    }
    session.build(*root, *type);
    const std::optional<shapes::Chord> chord = shapes::chordOf(session.main());
    const shapes::Instrument instrument = shapes::instrumentOf(session.main(), session.state());
    const theory::SpellingMode mode = session.state().spellmode;
    const std::vector<shapes::ChordShape> found =
        chord ? shapes::findShapes(*chord, instrument, o.settings)
              : std::vector<shapes::ChordShape>{};
    if (found.empty()) {
        why = "no playable shape of " + o.words[1] + " " + typed + " within " +
              std::to_string(o.settings.span) + " frets up to fret " +
              std::to_string(o.settings.highestFret);
        return 1;
    }
    if (o.chordpro) {
        std::vector<std::string> symbols;
        for (const shapes::ChordShape& shape : found)
            symbols.push_back(shapes::shapeSymbol(*chord, shape, mode));
        out += theory::latin1ToUtf8(shapes::chordProSheet(found, symbols, instrument, mode));
        return 0;
    }
    const std::string capo =
        instrument.capo > 0 ? ", capo " + std::to_string(instrument.capo) : std::string();
    for (const shapes::ChordShape& shape : found)
        out += shapes::fretsText(shape) + "\t" + shapes::fingersText(shape) + "\t" +
               theory::latin1ToUtf8(shapes::shapeName(*chord, shape, mode)) + capo + "\n";
    return 0;
}

}  // namespace

std::optional<int> shapescommand(const std::vector<std::string>& args, const std::string& directory,
                                 std::string& out, std::string& err) {
    if (!namesShapes(args)) return std::nullopt;
    ShapesOptions o;
    std::string why;
    int status = readoptions(args, o, why) ? 0 : 2;
    if (status == 0 && o.help) {
        out += kUsage;
        return 0;
    }
    if (status == 0) status = run(o, directory, out, why);
    if (!why.empty()) err += "harmovel-chord: " + why + "\n";
    return status;
}

}  // namespace cli
