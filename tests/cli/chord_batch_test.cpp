// harmovel-chord's batch mode: every line answered with one line, as the same command alone.
#include "cli/chord_batch.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/chord_command.h"

namespace {

struct ChordBatch : ::testing::Test {
    ChordBatch() {
        std::string name =
            (std::filesystem::temp_directory_path() / "harmovel-batch-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir = name;
    }
    ~ChordBatch() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

// Each line against the same words as a command of its own: the output's lines, parted by tabs,
// and the status; a bad line answers with an empty line. Lines follow one another in one batch,
// so a spelling or family chosen on one line must not leak into the next.
TEST_F(ChordBatch, AnswersEachLineAsTheCommandAlone) {
    const char* lines[] = {
        "name C E G",
        "name C Eb G A",
        "--auto name F# A C#",
        "name F# A C#",
        "build --auto F# m7",
        "build F# m7",
        "--sharps build Bb maj7",
        "build Bb maj7",
        "build C sus 4 (3 no 5)",
        "name C C#",
        "name D",
        "name C H",
        "build C mega",
        "sing C",
        "name E G# B --flats",
    };
    cli::ChordBatch batch({}, dir.string());
    int worst = 0;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string alone, aloneErr, out, err;
        const int status = cli::chordCommand(words(line), dir.string(), alone, aloneErr);
        worst = std::max(worst, status);
        if (status == 2) alone.clear();
        if (alone.ends_with('\n')) alone.pop_back();
        std::replace(alone.begin(), alone.end(), '\n', '\t');
        batch.answer(line, out, err);
        EXPECT_EQ(out, alone + "\n");
        EXPECT_EQ(err.empty(), status != 2) << err;
    }
    EXPECT_EQ(batch.status(), worst);
}

TEST_F(ChordBatch, TakesLinesAsScriptsWriteThem) {
    struct Row {
        const char* line;
        const char* out;
        const char* err;
    };
    const Row rows[] = {
        {"", "\n", ""},
        {"   \t ", "\n", ""},
        {"name C E G\r", "C major\n", ""},
        {"name\tC  E\tG", "C major\n", ""},
        {"build C \"minor 7th\"", "C D# G A#\n", ""},
        {"build \u266dC 7", "\n", "harmovel-chord: line 6: '\u266dC' is no note name\n"},
        {"name B\u266d D F", "A# major\n", ""},
        {"frets C E G", "\n",
         "harmovel-chord: line 8: frets answers with more than one line: run it alone\n"},
        {"--help", "\n",
         "harmovel-chord: line 9: --help and --version are not taken in a line of commands\n"},
        {"--flats", "\n",
         "harmovel-chord: line 10: missing command (name, build, frets or shapes)\n"},
        {"name C\rE", "\n", "harmovel-chord: line 11: 'C\\rE' is no note name\n"},
    };
    // The options before "-" apply to every line.
    cli::ChordBatch batch({"--sharps"}, dir.string());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::string out, err;
        batch.answer(row.line, out, err);
        EXPECT_EQ(out, row.out);
        EXPECT_EQ(err, row.err);
    }
    EXPECT_EQ(batch.status(), 2);
}

// A data file with Auto on: the lines without a spelling of their own name every set as --auto.
TEST_F(ChordBatch, KeepsTheSpellingOfTheDataFile) {
    std::ofstream(dir / "harmovel.txt") << "Harmovel:       GUITAR;00 72 4 801 3 6001 0;\r\n";
    cli::ChordBatch kept({}, dir.string()), automatic({"--auto"}, dir.string());
    const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int set = 1; set < 4096; ++set) {
        std::string line = "name";
        for (int pc = 0; pc < 12; ++pc)
            if (set & (1 << pc)) line += std::string(" ") + names[pc];
        std::string keptOut, autoOut, err;
        kept.answer(line, keptOut, err);
        automatic.answer(line, autoOut, err);
        ASSERT_EQ(keptOut, autoOut) << line;
    }
    std::string out, err;
    kept.answer("name F# A C#", out, err);
    EXPECT_EQ(out, "F# minor\tA major 6th no 5\n");
}

}  // namespace
