#include "cli/chord_options.h"

#include <utility>

#include "cli/typed_text.h"

namespace cli {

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
                    why = "invalid capo fret " + quoted(v) + " (0 to 15)";
                    return false;
                }
                o.capo = std::stoi(v);
            }
        } else {
            why = "unrecognized option " + quoted(args[i]);
            return false;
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
