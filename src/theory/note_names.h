// Converting between note numbers and note names, and re-spelling names under a spelling mode.
// Names ignore octaves; " " (and "") is the name of no note.
#pragma once

#include <string>
#include <string_view>

#include "theory/pitch.h"

namespace theory {

// The name of `num`; brings `num` itself into 0..24 (99 stays 99 and is named " ").
std::string numtoname(PitchClass& num, SpellingMode mode);

// numtoname on a copy, for callers that only want the name.
std::string notename(int num, SpellingMode mode);

// The number of an exact note name (case matters past the first letter), 99 for anything else.
PitchClass nametonum(std::string_view name);

// Re-spells a black-key name in place; any other text is left as it is.
void noteflat(std::string& note, SpellingMode mode);

// Replaces a note name by the one a semitone higher; any other text is left as it is.
void noteup(std::string& note, SpellingMode mode);

// True when a readout text names no note: " " or "".
bool isBlank(std::string_view text);

// The sharp name of a pitch class 0..11 (other values are taken modulo 12).
std::string_view sharpName(int pc);

}  // namespace theory
