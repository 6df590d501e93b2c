// Names the chord of notes entered as key clicks after a reset, on the theory layer alone: the
// Chord and Also readouts that the calculator's note entry and its Auto spelling leave, without
// the window's models, for naming thousands of chords in a batch.
#pragma once

#include <span>

#include "cli/chord_name.h"
#include "theory/pitch.h"

namespace cli {

class ReadoutNamer {
  public:
    // The spelling in force before the first note, and whether Auto is on.
    ReadoutNamer(theory::SpellingMode mode, bool autoSpelling) : mode_(mode), auto_(autoSpelling) {}

    // Each call starts from the reset calculator and the spelling given above.
    ChordName name(std::span<const theory::PitchClass> notes) const;

  private:
    theory::SpellingMode mode_;
    bool auto_;
};

}  // namespace cli
