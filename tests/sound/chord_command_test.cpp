// harmovel-chord: what it prints and its exit status, and its naming of every set of notes
// against the window's own readouts.
#include "cli/chord_command.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "cli/chord_session.h"
#include "scratch_directory.h"
#include "ui/disk.h"
#include "ui/recording_platform.h"
#include "without_file_privileges.h"

namespace {

// An empty start-up directory: no data file, as on a first start.
struct ChordCommand : ::testing::Test {
    ScratchDirectory scratch;
    std::filesystem::path dir{scratch.path()};
};

// Every file of a directory with its bytes.
std::map<std::string, std::string> contents(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] =
            ui::disk::read(entry.path().string()).value_or("(unreadable)");
    return files;
}

TEST(ChordCommandDataFile, WarnsInOneLineOfAFileNotReadWholeAndNeverWritesIt) {
    const std::string head = "Harmovel:       GUITAR;00 72 4 801 3 6000 0;";
    const std::string warning = "harmovel-chord: warning: ";
    struct Row {
        const char* name;
        std::optional<std::string> file;
        mode_t mode;
        std::string err;
    };
    const Row rows[] = {
        {"missing", std::nullopt, 0644, ""},
        {"read whole", head + "Open D;03292692;\r\n", 0644, ""},
        {"byte-order mark", "\xEF\xBB\xBF" + head + "\r\n", 0644, ""},
        {"damaged record", head + "Open D;0329269\r\n", 0644,
         warning +
             "the data file harmovel.txt is damaged: only what stands before the damage is used\n"},
        {"no marker", "HARMOVEL:" + head.substr(9) + "\r\n", 0644,
         warning + "harmovel.txt is not a data file that this program can read: it is not used\n"},
        {"larger than 16 MiB", head + std::string(17 << 20, 'x'), 0644,
         warning + "the data file harmovel.txt cannot be read (it is larger than 16 MiB): its "
                   "instruments and settings are not used\n"},
        {"no read permission", head + "\r\n", 0000,
         warning + "the data file harmovel.txt cannot be read (Permission denied): its "
                   "instruments and settings are not used\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchDirectory dir;
        const std::string file = dir / "harmovel.txt";
        if (row.file) {
            ASSERT_TRUE(ui::disk::replace(file, *row.file));
            ASSERT_EQ(::chmod(file.c_str(), row.mode), 0);
            if (row.mode == 0 && !WithoutFilePrivileges::refuses(file, O_RDONLY)) continue;
        }
        const auto before = contents(dir.path());
        std::string out, err;
        {
            WithoutFilePrivileges unprivileged;
            EXPECT_EQ(cli::chordcommand({"name", "C", "E", "G"}, dir.path(), out, err), 0);
        }
        EXPECT_EQ(out, "C major\n");
        EXPECT_EQ(err, row.err);
        EXPECT_EQ(contents(dir.path()), before);
    }
}

TEST_F(ChordCommand, PrintsWhatTheWindowShowsWithItsExitStatus) {
    struct Row {
        std::vector<std::string> args;
        std::string out;
        std::string err;
        int status;
    };
    const Row rows[] = {
        {{"name", "C", "E", "G"}, "C major\n", "", 0},
        {{"name", "g", "c", "e"}, "C major\n", "", 0},
        {{"name", "C", "Eb", "G", "A"}, "C minor 6th\nF major 9th\n", "", 0},
        {{"name", "C", "C#"}, "cant find\n", "", 1},
        {{"name", "D"}, "\n", "", 1},
        {{"--flats", "name", "C#", "F", "G#"}, "Db major\n", "", 0},
        {{"name", "C#", "F", "G#", "--sharps"}, "C# major\n", "", 0},
        {{"build", "F#", "minor 7th", "--flats"}, "Gb A Db E\n", "", 0},
        {{"build", "--sharps", "c", "major"}, "C E G\n", "", 0},
        {{"--", "name", "A", "C", "E"}, "A minor\nC major 6th no 5\n", "", 0},
        {{}, "", "harmovel-chord: missing command (name, build or frets)\n", 2},
        {{"sing", "C"}, "", "harmovel-chord: unknown command 'sing'\n", 2},
        {{"name"}, "", "harmovel-chord: missing notes\n", 2},
        {{"name", "C", "H"}, "", "harmovel-chord: 'H' is no note name\n", 2},
        {{"name", "C", "--loud"}, "", "harmovel-chord: unrecognized option '--loud'\n", 2},
        {{"build", "C", "mega"}, "", "harmovel-chord: no chord type 'mega'\n", 2},
        {{"build", "C"}, "", "harmovel-chord: build takes a root and a chord type\n", 2},
        {{"frets", "C", "--capo", "16"},
         "",
         "harmovel-chord: invalid capo fret '16' (0 to 15)\n",
         2},
        {{"frets", "C", "--capo"}, "", "harmovel-chord: option '--capo' requires an argument\n", 2},
        {{"frets", "--family=HARP", "C"}, "", "harmovel-chord: no instrument family 'HARP'\n", 2},
        {{"frets", "--family", "bass", "--tuning", "Open G", "C"},
         "",
         "harmovel-chord: no tuning 'Open G' in the family BASS\n",
         2},
        {{"--version"}, "harmovel-chord 3.0.0\n", "", 0},
    };
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& a : row.args) line += a + " ";
        SCOPED_TRACE(line);
        std::string out, err;
        EXPECT_EQ(cli::chordcommand(row.args, dir.string(), out, err), row.status);
        EXPECT_EQ(out, row.out);
        EXPECT_EQ(err, row.err);
    }
}

TEST_F(ChordCommand, HelpNamesEveryOption) {
    std::string out, err;
    EXPECT_EQ(cli::chordcommand({"name", "--help"}, dir.string(), out, err), 0);
    for (const char* option : {"--sharps", "--flats", "--mix1", "--mix2", "--auto", "--family",
                               "--tuning", "--capo", "--version"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

TEST_F(ChordCommand, FretsPrintsTheChordTextOfThePage) {
    std::string out, err;
    EXPECT_EQ(cli::chordcommand({"frets", "--family", "GUITAR", "--tuning", "Open G tuning",
                                 "--capo", "2", "C", "E", "G"},
                                dir.string(), out, err),
              0);
    EXPECT_EQ(out,
              "Chords:  GUITAR,  Open G tuning,  Right Hand view\n"
              "\n"
              "\n"
              "C major       \n"
              "              \n"
              "C E G         \n"
              "\n"
              "D -|-|*|-|-|+|\n"
              "B -|-|-|-|-|*|\n"
              "G -|-|-|-|-|*|\n"
              "D -|-|*|-|-|+|\n"
              "G -|-|-|-|-|*|\n"
              "D -|-|*|-|-|+|\n"
              "  0 1 2 3 4 5 \n");
    EXPECT_EQ(err, "");
    // The ukulele's four strings, without a capo.
    out.clear();
    EXPECT_EQ(
        cli::chordcommand({"frets", "--family", "ukulele", "C", "E", "G"}, dir.string(), out, err),
        0);
    EXPECT_NE(out.find("Chords:  UKULELE,  Standard Tuning"), std::string::npos) << out;
}

// Every set of pitch classes, entered lowest first, against key clicks on a window of its own.
TEST_F(ChordCommand, NamesEverySetAsTheWindowDoes) {
    cli::ChordSession session(dir.string());
    ui::RecordingPlatform platform(dir.string());
    program::Program window(platform);
    window.start();
    forms::MainForm& m = window.main();
    auto text = [](const ui::TextBox& root, const ui::TextBox& name) {
        std::string r = root.text(), n = name.text();
        if (r == " ") r.clear();
        if (n == " ") n.clear();
        return r.empty() || n.empty() ? r + n : r + " " + n;
    };
    int named = 0;
    for (int set = 1; set < 4096; ++set) {
        std::vector<theory::PitchClass> notes;
        m.key[25].click();
        for (theory::PitchClass pc = 0; pc < 12; ++pc) {
            if (!(set & (1 << pc))) continue;
            notes.push_back(pc);
            m.key[pc].click();
        }
        window.settle();
        const cli::ChordName cli = session.name(notes);
        SCOPED_TRACE(set);
        ASSERT_EQ(cli.chord, text(m.note[6], m.cordtyp1));
        const std::string also = text(m.note[7], m.cordtyp2);
        ASSERT_EQ(cli.also.value_or(""), also);
        ASSERT_EQ(cli.named, m.cordtyp1.text() != "cant find" && notes.size() > 1);
        named += cli.named;
    }
    EXPECT_GT(named, 100);
}

}  // namespace
