// harmovel-chord: the calculator's chord knowledge on the command line. The arguments arrive in
// the locale's UTF-8 and are given to the program as Latin-1; what it prints goes back as UTF-8.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/chord_command.h"

namespace {

// UTF-8 to Latin-1 where every character fits; anything else is kept byte for byte.
std::string tolatin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            out += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
        } else {
            if (c >= 0x80) return utf8;
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string toutf8(const std::string& latin1) {
    std::string out;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(tolatin1(argv[i]));
    std::error_code ec;
    const std::string directory = std::filesystem::current_path(ec).string();
    std::string out, err;
    const int status = cli::chordcommand(args, directory, out, err);
    std::fputs(toutf8(out).c_str(), stdout);
    std::fputs(toutf8(err).c_str(), stderr);
    return status;
}
