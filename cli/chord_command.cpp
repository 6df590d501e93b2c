#include "cli/chord_command.h"

#include <optional>

#include "cli/chord_session.h"
#include "cli/shapes_command.h"

namespace cli {

namespace {

constexpr const char* kUsage =
    "Usage: harmovel-chord [OPTION]... name NOTE...\n"
    "  or:  harmovel-chord [OPTION]... build ROOT TYPE\n"
    "  or:  harmovel-chord [OPTION]... frets NOTE...\n"
    "Name the chord that notes make, build a chord from a root and a chord type, or show\n"
    "where its notes lie on a stringed instrument, as the harmovel window does.\n"
    "\n"
    "  --sharps, --flats, --mix1, --mix2, --auto\n"
    "                      spell black keys as the Sharps and Flats menu does\n"
    "  --family FAMILY     the instrument family for frets (GUITAR, BASS, ...)\n"
    "  --tuning TUNING     a preset or custom tuning of that family\n"
    "  --capo FRET         the capo fret, 0 to 15\n"
    "      --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "\n"
    "Exit status: 0 when the chord is named, 1 when it is not, 2 on bad input.\n";

struct Options {
    Spelling spelling = Spelling::Kept;
    std::optional<std::string> family, tuning;
    std::optional<int> capo;
    std::vector<std::string> words;  // the command and its operands
    bool help = false, version = false;
};

// Reads the options wherever they stand; false with the reason on a bad one.
bool readoptions(const std::vector<std::string>& args, Options& o, std::string& why) {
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
        bool known = false;
        for (const auto& [name, s] : spellings) {
            if (arg == name && !value) {
                o.spelling = s;
                known = true;
            }
        }
        if (known) continue;
        if (arg == "--help" && !value) {
            o.help = true;
        } else if (arg == "--version" && !value) {
            o.version = true;
        } else if (arg == "--family" || arg == "--tuning" || arg == "--capo") {
            if (!value) {
                if (i + 1 == args.size()) {
                    why = "option '" + arg + "' requires an argument";
                    return false;
                }
                value = args[++i];
            }
            if (arg == "--family") o.family = value;
            if (arg == "--tuning") o.tuning = value;
            if (arg == "--capo") {
                const std::string& v = *value;
                if (v.empty() || v.size() > 2 ||
                    v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) > 15) {
                    why = "invalid capo fret '" + v + "' (0 to 15)";
                    return false;
                }
                o.capo = std::stoi(v);
            }
        } else {
            why = "unrecognized option '" + args[i] + "'";
            return false;
        }
    }
    return true;
}

bool readnotes(std::vector<std::string>::const_iterator first,
               std::vector<std::string>::const_iterator last,
               std::vector<theory::PitchClass>& notes, std::string& why) {
    if (first == last) {
        why = "missing notes";
        return false;
    }
    for (auto it = first; it != last; ++it) {
        const std::optional<theory::PitchClass> n = parsenote(*it);
        if (!n) {
            why = "'" + *it + "' is no note name";
            return false;
        }
        notes.push_back(*n);
    }
    return true;
}

int run(const Options& o, const std::string& directory, std::string& out, std::string& why) {
    if (o.words.empty()) {
        why = "missing command (name, build or frets)";
        return 2;
    }
    const std::string& command = o.words.front();
    if (command != "name" && command != "build" && command != "frets") {
        why = "unknown command '" + command + "'";
        return 2;
    }
    if (command == "build" && o.words.size() != 3) {
        why = "build takes a root and a chord type";
        return 2;
    }
    std::vector<theory::PitchClass> notes;
    if (!readnotes(o.words.begin() + 1, command == "build" ? o.words.begin() + 2 : o.words.end(),
                   notes, why))
        return 2;

    ChordSession session(directory);
    session.spell(o.spelling);
    if (command == "name") {
        const ChordName n = session.name(notes);
        out += n.chord + "\n";
        if (n.also) out += *n.also + "\n";
        return n.named ? 0 : 1;
    }
    if (command == "build") {
        const std::optional<std::string> built = session.build(notes.front(), o.words[2]);
        if (!built) {
            why = "no chord type '" + o.words[2] + "'";
            return 2;
        }
        out += *built + "\n";
        return 0;
    }
    if (!session.instrument(o.family, o.tuning, o.capo, why)) return 2;
    const std::optional<std::string> page = session.frets(notes);
    if (!page) {
        why = "Problem with this print string.  Have to abort";
        return 1;
    }
    out += *page;
    if (!page->empty() && page->back() != '\n') out += '\n';
    return 0;
}

}  // namespace

int chordcommand(const std::vector<std::string>& args, const std::string& directory,
                 std::string& out, std::string& err) {
    if (const std::optional<int> shapes = shapescommand(args, directory, out, err)) return *shapes;
    Options o;
    std::string why;
    int status = readoptions(args, o, why) ? 0 : 2;
    if (status == 0 && o.help) {
        out += kUsage;
        return 0;
    }
    if (status == 0 && o.version) {
        out += "harmovel-chord " HARMOVEL_VERSION "\n";
        return 0;
    }
    if (status == 0) status = run(o, directory, out, why);
    if (!why.empty()) err += "harmovel-chord: " + why + "\n";
    return status;
}

}  // namespace cli
