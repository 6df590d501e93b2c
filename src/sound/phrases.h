// The three ways the sound menu plays a chord, as timed notes: all together, one after another,
// and strummed across the strings.
#pragma once

#include <span>
#include <vector>

#include "theory/pitch.h"
#include "ui/sound_port.h"

namespace sound {

inline constexpr int kChordMs = 1800;  // how long a chord rings
inline constexpr int kTurnStepMs = 450;
inline constexpr int kTurnNoteMs = 600;
inline constexpr int kStrumStepMs = 30;

enum class PlayMode { Chord, InTurn, Strum };

// Keyboard keys for note names' pitch classes in readout order: the first within half an octave
// of middle C, each next one the nearest above the one before.
std::vector<int> keyboardKeys(std::span<const theory::PitchClass> notes);

// The keys in order, timed for the mode: together; one every kTurnStepMs; one every kStrumStepMs,
// each ringing until the chord ends.
ui::Phrase phrase(std::span<const int> keys, int program, PlayMode mode);

}  // namespace sound
