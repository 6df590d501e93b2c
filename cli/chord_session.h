// The chord command's knowledge: the main window's models driven without a window, so that every
// answer is the one the window shows. A session is one started program in a directory, whose
// data file (if any) it reads as the window does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/chord_name.h"
#include "cli/chord_options.h"
#include "program/program.h"
#include "theory/pitch.h"
#include "ui/headless_platform.h"

namespace cli {

// How a choice of instrument ended: done, or the first part not found in its list.
enum class Pick { Done, NoFamily, NoTuning };

// What a session asks of the platform: the files of its directory to read, and nothing written
// or removed there, whatever the program would do.
class ReadingPlatform : public ui::HeadlessPlatform {
  public:
    using ui::HeadlessPlatform::HeadlessPlatform;
    bool writeFile(const std::string&, const std::string&) override { return false; }
    bool copyFile(const std::string&, const std::string&) override { return false; }
    void removeTemporaries(const std::string&) override {}
};

class ChordSession {
  public:
    explicit ChordSession(const std::string& directory);

    // Chooses a spelling as the menu does; Kept goes back to the one the session started with.
    void spell(Spelling s);
    // The spelling mode the session started with, and whether Auto was on.
    theory::SpellingMode startMode() const { return startMode_; }
    bool startedAuto() const { return startAuto_ == 1; }
    // Resets the calculator, then enters the notes in order as key clicks.
    ChordName name(const std::vector<theory::PitchClass>& notes);
    // The notes of that chord type (its button's index) built on the root, as the readouts show.
    std::string build(theory::PitchClass root, int type);
    // Chooses the family (its list text without the blanks, or one of the names it lists, in any
    // case: "STEEL" or "steel, dobro"), the tuning and the capo fret; stops at the first that is
    // not in its list.
    Pick instrument(const std::optional<std::string>& family,
                    const std::optional<std::string>& tuning, std::optional<int> capo);
    // The family chosen, without its blanks.
    std::string familyText();
    // The chord text of the printed page for the notes entered in order; nothing when the
    // snapshot cannot be made.
    std::optional<std::string> frets(const std::vector<theory::PitchClass>& notes);

    // One line on a data file that exists but was not read whole (the session never writes
    // it), or nothing.
    std::optional<std::string> dataFileWarning() const;

    forms::MainForm& main() { return program_->main(); }
    const forms::SharedState& state() const { return program_->state; }

  private:
    void click(ui::Control& c);
    void enter(const std::vector<theory::PitchClass>& notes);

    ReadingPlatform platform_;
    std::unique_ptr<program::Program> program_;
    theory::SpellingMode startMode_ = 0;
    int startAuto_ = 0;
};

// A warning as the command prints it on standard error: "harmovel-chord: warning: ", one line.
std::string warningLine(const std::string& warning);

// A note name as a user types it ("c#", "Eb"; Latin-1), or nothing.
std::optional<theory::PitchClass> parseNote(std::string name);

}  // namespace cli
