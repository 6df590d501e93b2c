// harmovel-chord: what it prints and its exit status, and its naming of every set of notes
// against the window's own readouts.
#include "cli/chord_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "cli/chord_batch.h"
#include "cli/chord_commands.h"
#include "cli/chord_session.h"
#include "scratch_directory.h"
#include "strings/tuning_catalogue.h"
#include "theory/chord_types.h"
#include "ui/disk.h"
#include "ui/recording_platform.h"
#include "without_file_privileges.h"

namespace {

// An empty start-up directory of its own: no data file, as on a first start.
struct ChordCommand : ::testing::Test {
    ChordCommand() {
        std::string name =
            (std::filesystem::temp_directory_path() / "harmovel-chord-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it needs the writable buffer of name, and name
        // holds the real path only after the call.
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir = name;
    }
    // gtest builds a new fixture object for each test, so no test finds files that another one
    // left.
    ~ChordCommand() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// Every file of a directory with its bytes.
std::map<std::string, std::string> contents(const std::string& dir) {
    std::map<std::string, std::string> files;
    // Only the top level is read. A file that cannot be read still gets an entry with a fixed
    // text, so one that appears or vanishes shows in a comparison.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] =
            ui::disk::read(entry.path().string()).value_or("(unreadable)");
    return files;
}

// Each row sets up one state of the data file and names the same chord. Whatever the state, the
// chord must come out with status 0, the complaint must be this one line or nothing, and the
// directory must be unchanged.
TEST(ChordCommandDataFile, WarnsInOneLineOfAFileNotReadWholeAndNeverWritesIt) {
    // The first nine characters, "Harmovel:", are the marker. The row "no marker" keeps the rest
    // through head.substr(9) and puts capitals in their place, so only the case of the marker
    // differs.
    const std::string head = "Harmovel:       GUITAR;00 72 4 801 3 6000 0;";
    const std::string warning = "harmovel-chord: warning: ";
    struct Row {
        const char* name;
        // With nullopt no data file is created at all, which is different from an empty one and
        // gives no warning.
        std::optional<std::string> file;
        // Applied with chmod after the file is written. The value 0000 also marks the row that
        // depends on the user's privileges.
        mode_t mode;
        std::string err;
    };
    // The damaged record is the good one without its last digit and closing semicolon. The large
    // file holds head and 17 << 20 = 17,825,792 more bytes, above the limit of 16 MiB =
    // 16,777,216.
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
        // Not even what a killed save left is removed.
        ASSERT_TRUE(ui::disk::replace(dir / "harmovel.txt.a1B2c3", "Harmovel:"));
        if (row.file) {
            ASSERT_TRUE(ui::disk::replace(file, *row.file));
            ASSERT_EQ(::chmod(file.c_str(), row.mode), 0);
            // A privileged user can open a file of mode 0000 regardless. Where the refusal cannot
            // be brought about, the expected warning could not appear, so the row is passed over.
            if (row.mode == 0 && !WithoutFilePrivileges::refuses(file, O_RDONLY)) continue;
        }
        // Taken after the chmod and outside the block below, like the second reading at the end,
        // so both see the file with the same rights and an unreadable file compares equal to
        // itself.
        const auto before = contents(dir.path());
        std::string out, err;
        {
            // The inner braces end this object's life right after the two calls, before the
            // directory is read again and removed.
            WithoutFilePrivileges unprivileged;
            EXPECT_EQ(cli::chordCommand({"name", "C", "E", "G"}, dir.path(), out, err), 0);
            // The batch mode says it once, before its first answer.
            EXPECT_EQ(cli::ChordBatch({}, dir.path()).warning(), row.err);
        }
        EXPECT_EQ(out, "C major\n");
        EXPECT_EQ(err, row.err);
        EXPECT_EQ(contents(dir.path()), before);
    }
}

// Drops leading and trailing spaces and shrinks each inner run to one, so padded captions can be
// compared with printed text. With "  minor   7th " the two leading spaces are skipped because out
// is still empty, one of the three inner ones is kept, and the last one is added and then popped:
// "minor 7th".
std::string collapsed(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

// The status follows one pattern through the table: 0 for an answer, 1 when the notes have no
// chord name, 2 for a command line that cannot be used. With 2 nothing goes to out, while with 1
// the line the window would show is still printed.
TEST_F(ChordCommand, PrintsWhatTheWindowShowsWithItsExitStatus) {
    struct Row {
        std::vector<std::string> args;
        std::string out;
        std::string err;
        int status;
    };
    // A second name goes on a line of its own: C Eb G A is both C minor 6th and F major 9th. A
    // single note gives an empty line and status 1. Options may stand before or after the command,
    // and "--" ends them. The spelling applies to the output whatever was typed: F# minor 7th
    // under --flats is Gb A Db E.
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
        {{}, "", "harmovel-chord: missing command (name, build, frets or shapes)\n", 2},
        {{"sing", "C"}, "", "harmovel-chord: unknown command 'sing'\n", 2},
        {{"name"}, "", "harmovel-chord: missing notes\n", 2},
        {{"name", "C", "H"}, "", "harmovel-chord: 'H' is no note name\n", 2},
        {{"name", "C", "--loud"}, "", "harmovel-chord: unrecognized option '--loud'\n", 2},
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
        // Chord types by any spacing and case, and by symbol; the type may take several words.
        {{"build", "C", "sus2"}, "C D G\n", "", 0},
        {{"build", "C", "maj7"}, "C E G B\n", "", 0},
        {{"build", "C", "sus 4 (3 no 5)"}, "C E F\n", "", 0},
        {{"build", "C", "minor", "7th"}, "C Eb G Bb\n", "", 0},
        {{"build", "--sharps", "A", "9"}, "A B C# E G\n", "", 0},
        {{"build", "g", "M7", "--sharps"}, "G B D F#\n", "", 0},
        // The sharp and flat signs, and what is typed echoed as typed, on one line.
        {{"--sharps", "name", "C\u266f", "F", "G\u266f"}, "C# major\n", "", 0},
        {{"--flats", "build", "B\u266d", "m"}, "Bb Db F\n", "", 0},
        {{"--flats", "build", "C", "\u00b07"}, "C Eb Gb A\n", "", 0},
        {{"name", "C\u266fx"}, "", "harmovel-chord: 'C\u266fx' is no note name\n", 2},
        {{"name", "C", "\u00e9"}, "", "harmovel-chord: '\u00e9' is no note name\n", 2},
        {{"name", "C\nE"}, "", "harmovel-chord: 'C\\nE' is no note name\n", 2},
        {{"name", "C", "--lo\r\nud"},
         "",
         "harmovel-chord: unrecognized option '--lo\\r\\nud'\n",
         2},
        {{"frets", "--family", "\u0411\u0443\u0437\u0443\u043a\u0438", "C"},
         "",
         "harmovel-chord: no instrument family '\u0411\u0443\u0437\u0443\u043a\u0438'\n",
         2},
        {{"-", "C"},
         "",
         "harmovel-chord: - reads its commands from standard input and takes no operands\n",
         2},
    };
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& a : row.args) line += a + " ";
        // The arguments joined by spaces identify the failing row, since the rows have no names.
        SCOPED_TRACE(line);
        std::string out, err;
        EXPECT_EQ(cli::chordCommand(row.args, dir.string(), out, err), row.status);
        EXPECT_EQ(out, row.out);
        // A message is one line; a list may follow it.
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), row.err);
    }
}

// An unknown chord type says which are known: every type, each with its symbols.
TEST_F(ChordCommand, AnUnknownTypeListsTheTypesAndSymbols) {
    std::string out, err;
    EXPECT_EQ(cli::chordCommand({"build", "C", "mega"}, dir.string(), out, err), 2);
    // The list belongs to the error and goes to err, so a script that reads the output gets
    // nothing to mistake for notes.
    EXPECT_EQ(out, "");
    EXPECT_TRUE(err.starts_with("harmovel-chord: no chord type 'mega'\n")) << err;
    // The newline and two spaces tie the caption to the start of a list line, so a mention
    // elsewhere in the message does not count.
    for (const theory::ChordType& t : theory::kChordTypes)
        EXPECT_NE(err.find("\n  " + collapsed(t.caption) + " "), std::string::npos) << t.caption;
    // Three lines are compared with their padding and symbols, which fixes the column where the
    // symbols begin and the order they are listed in.
    for (const char* line :
         {"\n  minor 7th           m7, min7, -7\n", "\n  major 9th           9, dom9\n",
          "\n  diminished          dim, dim7, o, o7, \u00b0, \u00b07\n"})
        EXPECT_NE(err.find(line), std::string::npos) << line;
}

// The family names the man page gives work as written there, alone or as the list shows them.
TEST_F(ChordCommand, EveryFamilyNameOfTheManPageWorks) {
    // A family with two names is found by either half or by the whole caption, in upper or lower
    // case.
    const std::pair<const char*, const char*> rows[] = {
        {"STEEL", "STEEL, DOBRO"}, {"DOBRO", "STEEL, DOBRO"}, {"steel, dobro", "STEEL, DOBRO"},
        {"LUTE", "LUTE, OUD"},     {"oud", "LUTE, OUD"},      {"GUITAR", "GUITAR"},
        {"Bass", "BASS"},          {"banjo", "BANJO"},
    };
    for (const auto& [typed, family] : rows) {
        std::string out, err;
        EXPECT_EQ(
            cli::chordCommand({"frets", "--family", typed, "C", "E", "G"}, dir.string(), out, err),
            0)
            << typed << ": " << err;
        // The heading shows the full caption whichever half was typed: "oud" gives "LUTE, OUD".
        // The comma and two spaces after it make sure that the caption ends there.
        EXPECT_TRUE(out.starts_with(std::string("Chords:  ") + family + ",  "))
            << typed << ": " << out;
    }
}

// --help and the man page both list the 28 chord types and the families.
TEST_F(ChordCommand, HelpAndManPageListTheTypesAndFamilies) {
    std::string help, err;
    EXPECT_EQ(cli::chordCommand({"--help"}, dir.string(), help, err), 0);
    // The path is fixed when the test is built. If the page cannot be opened, man stays empty and
    // the searches below fail instead of passing unnoticed.
    std::ifstream file(HARMOVEL_SOURCE_DIR "/cli/harmovel-chord.1");
    std::stringstream text;
    text << file.rdbuf();
    std::string man = text.str();
    // The page's source writes a hyphen as a backslash and a hyphen, while the captions have the
    // plain one. Each replacement shortens the text by one character, so the loop ends.
    for (std::size_t at; (at = man.find("\\-")) != std::string::npos;) man.replace(at, 2, "-");
    for (const theory::ChordType& t : theory::kChordTypes) {
        // In the help a caption must be indented by two spaces and followed by one, as in a list.
        // In the man page it may stand anywhere.
        EXPECT_NE(help.find("  " + collapsed(t.caption) + " "), std::string::npos) << t.caption;
        EXPECT_NE(man.find(collapsed(t.caption)), std::string::npos) << t.caption;
    }
    for (const std::string_view family : strings::kFamilies)
        EXPECT_NE(help.find(collapsed(family)), std::string::npos) << family;
    // These are the single names a user may type, so "STEEL" and "DOBRO" are looked for separately
    // although the family's caption joins them.
    for (const char* name : {"GUITAR", "BASS", "UKULELE", "BANJO", "MANDOLIN", "VIOLIN", "STEEL",
                             "DOBRO", "LUTE", "OUD", "CUSTOM"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
        EXPECT_NE(man.find(name), std::string::npos) << name;
    }
}

TEST_F(ChordCommand, HelpNamesEveryOption) {
    std::string out, err;
    // The help wins over the command beside it: "name" without notes would otherwise end with
    // status 2.
    EXPECT_EQ(cli::chordCommand({"name", "--help"}, dir.string(), out, err), 0);
    for (const char* option : {"--sharps", "--flats", "--mix1", "--mix2", "--auto", "--family",
                               "--tuning", "--capo", "--version"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

TEST_F(ChordCommand, FretsPrintsTheChordTextOfThePage) {
    std::string out, err;
    EXPECT_EQ(cli::chordCommand({"frets", "--family", "GUITAR", "--tuning", "Open G tuning",
                                 "--capo", "2", "C", "E", "G"},
                                dir.string(), out, err),
              0);
    // The capo at fret 2 leaves the places below it unmarked, though the open G strings and fret 1
    // of the B string (C) are chord notes. On a D string fret 2 is E, printed as *, and fret 5 is
    // G, printed as +.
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
        cli::chordCommand({"frets", "--family", "ukulele", "C", "E", "G"}, dir.string(), out, err),
        0);
    // Without --tuning the family's standard tuning is used.
    EXPECT_NE(out.find("Chords:  UKULELE,  Standard Tuning"), std::string::npos) << out;
}

// Every set of pitch classes, entered lowest first, named on the theory layer against key clicks
// on a window of its own, under every spelling; under Auto, where the order of the notes can
// change the spelling of what follows, in a shuffled order too.
TEST_F(ChordCommand, NamesEverySetAsTheWindowDoes) {
    // The window and the context below start from the same empty directory, so neither has
    // settings that the other lacks.
    ui::RecordingPlatform platform(dir.string());
    program::Program window(platform);
    window.start();
    forms::MainForm& m = window.main();
    // An empty readout may hold a single space, which counts as no text here. "C" and "major" give
    // "C major", while " " and "cant find" give "cant find" without a leading space.
    auto text = [](const ui::TextBox& root, const ui::TextBox& name) {
        std::string r = root.text(), n = name.text();
        if (r == " ") r.clear();
        if (n == " ") n.clear();
        return r.empty() || n.empty() ? r + n : r + " " + n;
    };
    // Kept has no menu item: it is compared with the spelling the window starts in. It must stay
    // first, because the later entries click a spelling menu and none of them brings the starting
    // one back.
    const std::pair<cli::Spelling, ui::MenuItem*> spellings[] = {
        {cli::Spelling::Kept, nullptr},     {cli::Spelling::Sharps, &m.mnusharp},
        {cli::Spelling::Flats, &m.mnuflat}, {cli::Spelling::Mix1, &m.mnumix1},
        {cli::Spelling::Mix2, &m.mnumix2},  {cli::Spelling::Auto, &m.mnuauto},
    };
    cli::ChordContext context(dir.string());
    // A fixed seed repeats the same shuffles on every run, so a failure can be reproduced.
    std::mt19937 random(18);
    int named = 0;
    for (const auto& [spelling, menu] : spellings) {
        const cli::ReadoutNamer namer = context.namer(spelling);
        // Bit n of set stands for pitch class n. For example 145 = 1 + 16 + 128 has bits 0, 4 and
        // 7 and gives C E G. The empty set is left out.
        for (int set = 1; set < 4096; ++set) {
            std::vector<theory::PitchClass> notes;
            for (theory::PitchClass pc = 0; pc < 12; ++pc)
                if (set & (1 << pc)) notes.push_back(pc);
            // The unshuffled pass must come first, since the shuffle changes notes in place. With
            // Auto counted twice this makes 7 * 4095 = 28,665 comparisons.
            for (const bool shuffled : {false, true}) {
                if (shuffled && spelling != cli::Spelling::Auto) continue;
                if (shuffled) std::shuffle(notes.begin(), notes.end(), random);
                // A fresh start of the spelling, as a command alone has it.
                if (menu != nullptr) menu->click();
                m.key[25].click();
                // The first twelve keys are indexed by pitch class, and they are clicked in the
                // order in which the namer gets the notes.
                for (const theory::PitchClass pc : notes) m.key[pc].click();
                window.settle();
                const cli::ChordName cli = namer.name(notes);
                SCOPED_TRACE(::testing::Message() << "set " << set << " shuffled " << shuffled
                                                  << " spelling " << static_cast<int>(spelling));
                ASSERT_EQ(cli.chord, text(m.note[6], m.cordtyp1));
                ASSERT_EQ(cli.also.value_or(""), text(m.note[7], m.cordtyp2));
                // A lone note counts as unnamed even though its readout is not "cant find", in
                // line with status 1 for "name D".
                ASSERT_EQ(cli.named, m.cordtyp1.text() != "cant find" && notes.size() > 1);
                named += cli.named;
            }
        }
    }
    // Guards against a comparison that agrees only because both sides name nothing.
    EXPECT_GT(named, 1000);
}

}  // namespace
