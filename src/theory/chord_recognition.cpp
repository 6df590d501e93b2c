/*
 * Collects entered notes in a small sorted set and names the chord they form. Each call adds one
 * note, sorts the cells and counts the notes; the count selects the pattern table, and the first
 * pattern with equal steps supplies root, name and alternative. The cells carry the state from one
 * call to the next, so a chord grows note by note.
 */
#include "theory/chord_recognition.h"

#include <algorithm>
#include <utility>

#include "theory/chord_patterns.h"

namespace theory {

namespace {

// Cells 0..5 hold the notes; 13 and above (99 above all) count as empty.
constexpr int kNoteCells = 6;
constexpr PitchClass kFirstEmpty = 13;

void addNote(NoteCells& cells, PitchClass ent) {
    auto& num = cells.num;
    if (std::find(num.begin(), num.begin() + kNoteCells, ent) != num.begin() + kNoteCells) return;
    // Repeated notes are emptied, keeping the first, as a step of 0 fits no pattern.
    for (int k = kNoteCells - 1; k >= 1; --k) {
        if (std::find(num.begin(), num.begin() + k, num[k]) != num.begin() + k) num[k] = kNoNote;
    }
    // The cells are sorted, so the note pushed out of cell 5 is the highest.
    for (int k = kNoteCells - 1; k >= 1; --k) num[k] = num[k - 1];
    num[0] = ent;
}

void sortNotes(NoteCells& cells) {
    auto& num = cells.num;
    for (int i = 0; i < kNoteCells - 1; ++i) {
        for (int j = i + 1; j < kNoteCells; ++j) {
            if (num[i] > num[j]) std::swap(num[i], num[j]);
        }
    }
}

// Needs sorted cells, with the empty ones behind the `n` notes. D, G, B is 2, 7, 11, giving steps
// 5 and 4: G major with its root in cell 1.
bool matches(const ChordPattern& pattern, const NoteCells& cells, int n) {
    for (int i = 1; i < n; ++i) {
        if (pattern.steps[i - 1] != cells.num[i] - cells.num[i - 1]) return false;
    }
    return true;
}

void applyRow(NoteCells& cells, const PatternRow& row, const ChordPattern& pattern,
              SpellingMode mode) {
    auto& num = cells.num;
    num[6] = num[pattern.rootCell];
    cells.name = row.name;
    if (row.altKind == AltText::none) return;
    num[7] =
        row.altShift >= 0 ? static_cast<PitchClass>(num[6] + row.altShift) : num[pattern.altCell];
    // The third and fourth notes matter only to the diminished and augmented texts; an augmented
    // chord leaves cell 3 empty and its text does not use it.
    cells.alternative = alternativeText(row.altKind, row.altText, num[2], num[3], mode);
}

}  // namespace

void namechord(NoteCells& cells, int ent, SpellingMode mode) {
    if (ent == 12) ent = 0;
    if (ent == 13) return;
    addNote(cells, static_cast<PitchClass>(ent));
    sortNotes(cells);
    const auto n = static_cast<int>(std::count_if(cells.num.begin(), cells.num.begin() + kNoteCells,
                                                  [](PitchClass p) { return p < kFirstEmpty; }));
    if (n < 2) return;
    // Cleared before the search, so that a failed one does not keep the root of an earlier chord.
    cells.num[6] = kNoNote;
    cells.num[7] = kNoNote;
    cells.name = "cant find";
    cells.alternative = " ";
    for (const PatternRow& row : patternRows(n)) {
        for (const ChordPattern& pattern : row.patterns) {
            if (pattern.rootCell >= 0 && matches(pattern, cells, n)) {
                applyRow(cells, row, pattern, mode);
                return;
            }
        }
    }
}

}  // namespace theory
