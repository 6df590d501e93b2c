// harmovel_random [--events N] [--seed S]: drives the window models with random user events on a
// recording platform and checks the program's invariants after each one. Any sanitizer report
// or broken invariant ends the run with the seed and the event that caused it.
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "program/program.h"
#include "ui/recording_platform.h"

namespace {

namespace fs = std::filesystem;

// A run without flags makes 5000 events from seed 1, so it repeats the same sequence each time.
struct Options {
    long events = 5000;
    unsigned long seed = 1;
};

Options parse(int argc, char** argv) {
    Options o;
    // Flags and values are read in pairs: a last flag without a value is ignored, and an unknown
    // flag is skipped along with its value. Text that is no number counts as 0, so "--events x"
    // runs no event at all.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--events") o.events = std::strtol(argv[i + 1], nullptr, 10);
        if (flag == "--seed") o.seed = std::strtoul(argv[i + 1], nullptr, 10);
    }
    return o;
}

// The files a user might choose in a dialog: good, bad, huge and binary ones.
std::vector<std::string> writeFiles(const fs::path& dir) {
    // The directory must exist already. The length given for binary.bin keeps its leading NUL
    // byte, which would otherwise end the string before its first character.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"harmovel.txt", "Harmovel:       GUITAR 0 72 4 8 0 1 3 6 1 0 0;My Banjo;00744270;\r\n"},
        {"settings.txt", "harmovel:   CUSTOM  1 100 20 123 1 0 0 0 3 1 1;x;12345;\r\n"},
        {"chords.txt", "C major\n  E|--*|\n  B|-*-|\n"},
        {"empty.txt", ""},
        {"binary.bin", std::string("\0\xff\x80Harmovel:\r\n\x01;;;", 16)},
    };
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        // Binary mode writes the line ends exactly as listed, since some contents use CR LF and
        // others a bare LF.
        std::ofstream(dir / name, std::ios::binary) << content;
        names.push_back(name);
    }
    // Larger than any file the program writes: refused, never read whole.
    std::ofstream huge(dir / "huge.txt", std::ios::binary);
    huge << "Harmovel:";
    // Seeking past the end and writing one byte makes the file 17 MiB and one byte long without
    // building that much text in memory.
    huge.seekp(17 * 1024 * 1024);
    huge << '\n';
    names.push_back("huge.txt");
    // Only the name is listed and no file is written, so that choosing a file that does not exist
    // is tried too.
    names.push_back("missing.txt");
    return names;
}

// One generator feeds every choice, so the seed and the list of files fix the whole sequence.
// Adding, removing or reordering a pick changes what an old seed does from that point on.
class Monkey {
  public:
    Monkey(unsigned long seed, std::vector<std::string> files)
        : random_(seed), files_(std::move(files)) {}

    // Gives 0 to n - 1. The range is only valid for n of at least 1, which is why callers check a
    // list for being empty before they pick from it.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string text() {
        // Cases 4 and 5 both reach the default, so a word from the list comes up one time in
        // three. The number picked there must match the length of the list.
        switch (pick(6)) {
            case 0:
                return "";
            case 1:
                return std::string(static_cast<std::size_t>(pick(5000)), 'x');
            case 2:
                return "\xe2\x82\xac\xff\x01\r\n;";  // bytes outside the program's texts
            case 3:
                // Gives -100 to 299, so negative numbers and zero are typed as well.
                return std::to_string(pick(400) - 100);
            default: {
                static const char* words[] = {
                    "C",     "D#",        "Eb",       "  GUITAR", "3rd fret  capo / bar",
                    "chord", "Left Hand", "My Banjo", "#end#"};
                return words[pick(9)];
            }
        }
    }

    // Queues what the next questions and dialogs answer, then does one thing a user can do.
    std::string act(program::Program& p, ui::RecordingPlatform& platform) {
        // Both queues are filled before the event because a question or dialog may come up while
        // the event is still being handled. One time in three the file dialog gets no name.
        platform.answers.push_back(pick(2) == 0);
        if (pick(3) == 0)
            platform.files.push_back(std::nullopt);
        else
            platform.files.push_back(
                files_[static_cast<std::size_t>(pick(static_cast<int>(files_.size())))]);

        // Collected afresh for each event, since the one before may have shown or hidden windows.
        // The same holds for the usable controls below.
        std::vector<ui::Form*> shown;
        for (ui::Form* f : p.forms())
            if (f->Visible) shown.push_back(f);
        if (shown.empty()) return "nothing shown";
        ui::Form& form = *shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
        // Closing is kept to about one event in 40, so that most events go to the controls.
        if (pick(40) == 0) {
            form.closeBox();
            return form.name() + " closed";
        }
        std::vector<ui::Control*> usable;
        for (ui::Control* c : form.controls())
            if (c->Visible && c->Enabled) usable.push_back(c);
        if (usable.empty()) return form.name() + " has no control";
        ui::Control& c = *usable[static_cast<std::size_t>(pick(static_cast<int>(usable.size())))];
        const std::string what = form.name() + "." + c.displayName();
        // Half the events on a combo box choose a list entry; the others go on to the general
        // actions below. An empty list has nothing to pick from, so that event changes nothing.
        if (auto* combo = dynamic_cast<ui::ComboBox*>(&c); combo && pick(2) == 0) {
            if (combo->listCount() > 0) combo->setListIndex(pick(combo->listCount()));
            return what + " chosen";
        }
        switch (pick(4)) {
            case 0:
                // The code goes to the handler alone; the control's own text is not changed here.
                if (c.onKeyPress) c.onKeyPress(pick(256));
                return what + " key";
            case 1:
                // A locked text box is left as it is, as a user could not type there. A control
                // that is no text or combo box ignores the event.
                if (auto* t = dynamic_cast<ui::TextBox*>(&c); t && !t->Locked) t->setText(text());
                if (auto* b = dynamic_cast<ui::ComboBox*>(&c)) b->setText(text());
                return what + " typed";
            case 2: {
                // The target comes from the same list as the source, so a control may also be
                // dropped on itself.
                ui::Control& target =
                    *usable[static_cast<std::size_t>(pick(static_cast<int>(usable.size())))];
                if (target.onDragDrop) target.onDragDrop(c);
                return what + " dragged";
            }
            default:
                c.click();
                return what + " clicked";
        }
    }

  private:
    std::mt19937_64 random_;
    std::vector<std::string> files_;
};

// What must hold after every event; the first broken rule, or empty.
std::string broken(program::Program& p) {
    const auto& num = p.state.notecells.num;
    // Equal neighbours are allowed: 3, 3, 5 passes, while 3, 5, 4 is reported.
    for (std::size_t i = 1; i < 6; ++i)
        if (num[i] < num[i - 1]) return "note cells out of order";
    // A row takes a chord only while the line has room for it.
    const auto& camera = p.state.camera;
    // The upper limit counts only once charsperline is above 0. With 72 characters per line a row
    // width of 72 passes and 73 is reported.
    if (camera.snapwidth < 0 || camera.rowwidth < 0 ||
        (p.state.charsperline > 0 && camera.rowwidth > p.state.charsperline))
        return "row width " + std::to_string(camera.rowwidth) + " outside 0 to " +
               std::to_string(p.state.charsperline);
    // Used names must stand together at the front. "A", "B", "" passes; "A", "", "B" is reported
    // at "B", the first name after an empty entry.
    bool gap = false;
    for (const std::string& name : p.state.customnames) {
        if (name.empty())
            gap = true;
        else if (gap)
            return "record table has a gap";
    }
    for (ui::Form* f : p.forms()) {
        if (!f->Visible) continue;
        for (ui::Control* c : f->controls()) {
            if (!c->Visible || c->kind() == ui::ControlKind::MenuItem ||
                c->kind() == ui::ControlKind::Line)
                continue;
            // A control may touch the edge: Left 90 and Width 10 fit a window 100 wide, Left 91
            // does not. Disabled controls are checked too, hidden ones are not.
            if (c->Left < 0 || c->Top < 0 || c->Left + c->Width > f->Width ||
                c->Top + c->Height > f->Height)
                return f->name() + "." + c->displayName() + " lies outside its window";
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
    // path of the new directory.
    std::string pattern = (fs::temp_directory_path() / "harmovel-random-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("harmovel_random: mkdtemp");
        return 1;
    }
    const fs::path dir = pattern;
    Monkey monkey(options.seed, writeFiles(dir));
    long runs = 0;
    // The inner loop advances the event count, so the total spans all runs. Each run gets a new
    // platform and program, but the monkey carries on its random sequence instead of repeating the
    // first run.
    for (long event = 0; event < options.events;) {
        ui::RecordingPlatform platform(dir.string());
        program::Program p(platform);
        p.start();
        p.settle();
        ++runs;
        // Each run ends at the program's exit, or after a few hundred events.
        for (int step = 0; step < 500 && event < options.events && !p.ended(); ++step, ++event) {
            // The event is described by what was done, and the rules are checked only after
            // settling. A broken rule is thus reported with the event that came just before it.
            const std::string what = monkey.act(p, platform);
            p.settle();
            if (std::string why = broken(p); !why.empty()) {
                std::printf("seed %lu, event %ld (%s): %s\n", options.seed, event, what.c_str(),
                            why.c_str());
                fs::remove_all(dir);
                return 1;
            }
        }
        // A run stopped by the step or event limit still leaves through the program's own exit, so
        // that path is exercised as well.
        if (!p.ended()) p.exit();
    }
    fs::remove_all(dir);
    std::printf("%ld events in %ld runs, seed %lu: every invariant held\n", options.events, runs,
                options.seed);
    return 0;
}
