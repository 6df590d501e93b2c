// harmovel-chord shapes: the lines it prints, its errors and its exit status.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/chord_command.h"

namespace {

// Gives each test its own temporary directory to pass to chordCommand and removes it with its
// contents afterwards.
struct ShapesCommand : ::testing::Test {
    ShapesCommand() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shapes-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so it needs a writable string,
        // and pattern holds the real path only after the call. If it fails, dir stays empty, which
        // the first test checks for and the destructor uses to skip the removal.
        dir = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ShapesCommand() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    std::string dir;
};

// Without a newline find returns npos and the whole text comes back, so empty output gives an
// empty line.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST_F(ShapesCommand, PrintsTheEasiestShapeFirstAndFailsClearly) {
    ASSERT_FALSE(dir.empty());
    struct Row {
        std::vector<std::string> args;
        std::string firstOut;
        std::string err;
        int status;
    };
    // A result line holds frets, fingers and chord name, separated by tabs. Status 0 means shapes
    // were printed, 1 that the request was valid but no shape fits, 2 that the arguments were
    // wrong. The rows also show that options may stand before or after the command, take their
    // value after = or as the next argument, and that a lower-case family or root is accepted.
    const Row rows[] = {
        {{"shapes", "C", "major"}, "x 3 2 0 1 0\t0 3 2 0 1 0\tC major", "", 0},
        {{"--family", "ukulele", "shapes", "a", "minor"}, "2 0 0 0\t1 0 0 0\tA minor", "", 0},
        {{"shapes", "D", "major", "--capo=2"}, "x 3 2 0 1 0\t0 3 2 0 1 0\tD major, capo 2", "", 0},
        {{"shapes", "C", "major", "--no-open"}, "x 3 5 5 5 3\t0 1 2 3 4 1\tC major", "", 0},
        {{"shapes", "C", "major", "--chordpro"}, "{comment: tuning E A D G B E}", "", 0},
        {{"shapes", "C", "major 13th", "--family", "UKULELE"},
         "",
         "harmovel-chord: no playable shape of C major 13th within 4 frets up to fret 12\n",
         1},
        {{"shapes", "C"}, "", "harmovel-chord: shapes takes a root and a chord type\n", 2},
        {{"shapes", "H", "major"}, "", "harmovel-chord: 'H' is no note name\n", 2},
        {{"shapes", "C", "mayor"}, "", "harmovel-chord: no chord type 'mayor'\n", 2},
        {{"shapes", "C", "major", "--span", "7"},
         "",
         "harmovel-chord: invalid span '7' (3 to 6)\n",
         2},
        {{"shapes", "C", "major", "--max-fret"},
         "",
         "harmovel-chord: option '--max-fret' requires an argument\n",
         2},
        {{"name", "C", "E", "G", "--inversions"},
         "",
         "harmovel-chord: option '--inversions' is for shapes only\n",
         2},
        {{"shapes", "C", "major", "--tuning", "Nothing"},
         "",
         "harmovel-chord: no tuning 'Nothing' in the family GUITAR\n",
         2},
    };
    for (const Row& row : rows) {
        // Fresh strings for each row, so text from one command cannot satisfy the next. The
        // expected errors end in a newline because the comparison below keeps it.
        std::string out, err;
        const int status = cli::chordCommand(row.args, dir, out, err);
        const std::string label = ::testing::PrintToString(row.args);
        EXPECT_EQ(status, row.status) << label;
        EXPECT_EQ(firstLine(out), row.firstOut) << label;
        // The first line says why; a list of what would do may follow.
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), row.err) << label;
    }
}

TEST_F(ShapesCommand, InversionsFollowTheRootShapesNamedWithTheirBass) {
    std::string out, err;
    ASSERT_EQ(cli::chordCommand({"shapes", "C", "major", "--inversions"}, dir, out, err), 0);
    // Only the names of inversions contain " / ", followed by the bass note, so this is where the
    // first one starts.
    const std::size_t inversion = out.find(" / ");
    ASSERT_NE(inversion, std::string::npos);
    // A root shape's line ends in "C major" and a newline. Finding none from here on proves that
    // all root shapes came earlier.
    EXPECT_EQ(out.find("C major\n", inversion), std::string::npos);
    EXPECT_NE(out.find("\tC major / E\n"), std::string::npos);
}

TEST_F(ShapesCommand, OtherCommandsAreLeftToTheChordCommand) {
    std::string out, err;
    // The capo is accepted in front of the name command and does not move the notes: C, E, G is
    // still C major.
    EXPECT_EQ(cli::chordCommand({"--capo", "2", "name", "C", "E", "G"}, dir, out, err), 0);
    EXPECT_EQ(out, "C major\n");
}

}  // namespace
