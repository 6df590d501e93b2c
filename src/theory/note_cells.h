// The calculator's chord table: the entered notes, the chord's root and name, and the
// alternative name the same notes can carry.
#pragma once

#include <array>
#include <string>

#include "theory/pitch.h"

namespace theory {

struct NoteCells {
    std::array<PitchClass, 8> num{};  // 0..5 entered notes, 6 root, 7 alternative root; 99 empty
    std::string name;                 // the chord name
    std::string alternative;          // the alternative text
};

}  // namespace theory
