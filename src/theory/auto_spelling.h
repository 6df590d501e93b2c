// The Auto spelling policy: the spelling mode a named chord calls for, by its root and whether
// it is a minor chord.
#pragma once

#include <optional>
#include <string_view>

#include "theory/pitch.h"

namespace theory {

// The mode for a chord named `chordName` on `root` (the root readout's text); nullopt when either
// is blank, so the mode stays as it is.
std::optional<SpellingMode> autoSpellMode(std::string_view chordName, std::string_view root);

}  // namespace theory
