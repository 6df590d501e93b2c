/*
 * Moves a start note by semitones and names the 15 notes from it upward.
 */
#include "theory/transposer_rows.h"

#include "theory/note_names.h"

namespace theory {

PitchClass shiftStart(PitchClass start, int step) {
    int s = start + step;
    // Down from 0 gives -1, wrapped to 11; up from 12 gives 13, wrapped to 1.
    if (step < 0) {
        while (s < 0) s += 12;
    } else {
        while (s > 12) s -= 12;
    }
    return static_cast<PitchClass>(s);
}

std::array<std::string, 15> transposeRow(PitchClass start, SpellingMode mode) {
    std::array<std::string, 15> row;
    for (int j = 0; j < 15; ++j) row[static_cast<std::size_t>(j)] = notename(start + j, mode);
    return row;
}

}  // namespace theory
