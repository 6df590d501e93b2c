// The alternative name a chord may carry, shared by the chord builder and the chord namer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "theory/pitch.h"

namespace theory {

enum class AltText : std::uint8_t {
    none,        // no alternative
    fixed,       // a fixed chord name
    diminished,  // names the two notes above the alternative root: ", Gb, & A dim."
    augmented,   // names the note above the alternative root: "+ and Ab+"
};

// The alternative text. `upper` and `top` are the notes a diminished chord names after its
// alternative root; an augmented chord names only `upper`. Spelled under `mode` now, so a later
// change of mode does not re-spell it.
std::string alternativeText(AltText kind, std::string_view fixed, int upper, int top,
                            SpellingMode mode);

}  // namespace theory
