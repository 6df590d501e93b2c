// harmovel-chord: the calculator's chord knowledge on the command line. The arguments arrive in
// the locale's UTF-8 and are given to the program as Latin-1; what it prints goes back as UTF-8.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/chord_command.h"
#include "theory/latin1.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(theory::utf8ToLatin1(argv[i]).value_or(argv[i]));
    std::error_code ec;
    const std::string directory = std::filesystem::current_path(ec).string();
    std::string out, err;
    const int status = cli::chordcommand(args, directory, out, err);
    std::fputs(theory::latin1ToUtf8(out).c_str(), stdout);
    std::fputs(theory::latin1ToUtf8(err).c_str(), stderr);
    return status;
}
