// The chord command's knowledge: the main window's models driven without a window, so that every
// answer is the one the window shows. A session is one started program in a directory, whose
// data file (if any) it reads as the window does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "program/program.h"
#include "theory/pitch.h"
#include "ui/recording_platform.h"

namespace cli {

enum class Spelling { Kept, Sharps, Flats, Mix1, Mix2, Auto };

// What the Chord and Also readouts show: root and name joined by one blank.
struct ChordName {
    std::string chord;
    std::optional<std::string> also;  // when the window shows an alternative
    bool named = false;               // false for "cant find" and for a single note
};

class ChordSession {
  public:
    explicit ChordSession(const std::string& directory);

    // Chooses a spelling as the menu does.
    void spell(Spelling s);
    // Resets the calculator, then enters the notes in order as key clicks.
    ChordName name(const std::vector<theory::PitchClass>& notes);
    // The notes of the chord type of that button caption on the root; nothing for no caption.
    std::optional<std::string> build(theory::PitchClass root, const std::string& type);
    // Chooses the family (its list text without the blanks, any case), the tuning and the capo
    // fret; false with the reason in `why` when one is not in its list.
    bool instrument(const std::optional<std::string>& family,
                    const std::optional<std::string>& tuning, std::optional<int> capo,
                    std::string& why);
    // The chord text of the printed page for the notes entered in order; nothing when the
    // snapshot cannot be made.
    std::optional<std::string> frets(const std::vector<theory::PitchClass>& notes);

    forms::MainForm& main() { return program_->main(); }
    const forms::SharedState& state() const { return program_->state; }

  private:
    void click(ui::Control& c);
    void enter(const std::vector<theory::PitchClass>& notes);

    ui::RecordingPlatform platform_;
    std::unique_ptr<program::Program> program_;
};

// A note name as a user types it ("c#", "Eb"), or nothing.
std::optional<theory::PitchClass> parsenote(std::string name);

}  // namespace cli
