// harmovel-chord: the calculator's chord knowledge on the command line. With "-" it answers the
// commands of standard input one a line; each answer is written before more input is awaited,
// so that a script can talk with it line by line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/chord_batch.h"
#include "cli/chord_command.h"

namespace {

bool writeAll(int fd, std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    text.clear();
    return true;
}

// Reads standard input in blocks, answers every whole line of a block, and writes the answers
// (and their messages) before it reads again.
int runBatch(const std::vector<std::string>& args, const std::string& directory) {
    std::vector<std::string> options;
    for (const std::string& a : args)
        if (a != "-") options.push_back(a);
    cli::ChordBatch batch(options, directory);
    std::string pending, out, err = batch.warning();
    std::vector<char> block(1 << 16);
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) pending.append(block.data(), static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1)
            batch.answer(std::string_view(pending).substr(start, end - start), out, err);
        pending.erase(0, start);
        if (n <= 0 && !pending.empty()) {  // a last line without its line feed
            batch.answer(pending, out, err);
            pending.clear();
        }
        if (!writeAll(STDERR_FILENO, err) || !writeAll(STDOUT_FILENO, out)) return 2;
        if (n == 0) return batch.status();
        if (n < 0) {
            std::perror("harmovel-chord: standard input");
            return 2;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    const std::string directory = std::filesystem::current_path(ec).string();
    if (cli::isBatch(args)) return runBatch(args, directory);
    std::string out, err;
    const int status = cli::chordCommand(args, directory, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return status;
}
