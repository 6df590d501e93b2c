// Enters notes one by one into an empty calculator, as note entry does after "Reset".
#pragma once

#include <initializer_list>

#include "theory/chord_recognition.h"
#include "theory/note_cells.h"

namespace theory_test {

inline theory::NoteCells emptyCells() {
    theory::NoteCells cells;
    cells.num.fill(theory::kNoNote);
    cells.name = " ";
    cells.alternative = " ";
    return cells;
}

template <typename Notes>
theory::NoteCells entered(const Notes& notes, theory::SpellingMode mode = theory::kFlats) {
    theory::NoteCells cells = emptyCells();
    for (int note : notes) theory::namechord(cells, note, mode);
    return cells;
}

inline theory::NoteCells entered(std::initializer_list<int> notes,
                                 theory::SpellingMode mode = theory::kFlats) {
    return entered<std::initializer_list<int>>(notes, mode);
}

}  // namespace theory_test
