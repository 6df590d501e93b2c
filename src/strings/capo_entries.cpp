/*
 * Holds the capo list's texts and turns a text back into a fret by comparing its first four
 * characters with each entry.
 */
#include "strings/capo_entries.h"

namespace strings {

// The index of an entry is its fret, up to 15; capoFretOf relies on this order and on index 16
// being the entry without a capo.
const std::array<std::string_view, 17> kCapoEntries = {
    "0 normal - open",       "1st fret  capo / bar",  "2nd fret  capo / bar",
    "3rd fret  capo / bar",  "4th fret  capo / bar",  "5th fret  capo / bar",
    "6th fret  capo / bar",  "7th fret  capo / bar",  "8th fret  capo / bar",
    "9th fret  capo / bar",  "10th fret  capo / bar", "11th fret  capo / bar",
    "12th fret  capo / bar", "13th fret  capo / bar", "14th fret  capo / bar",
    "15th fret  capo / bar", "show all notes"};

std::optional<int> capoFretOf(std::string_view capoText) {
    if (capoText.size() < 4) return 0;
    const std::string_view head = capoText.substr(0, 4);
    if (head == kCapoEntries[16].substr(0, 4)) return std::nullopt;
    // Four characters are enough to keep the entries apart: "1st " gives 1 and "11th" gives 11.
    for (int fret = 1; fret <= 15; ++fret) {
        if (head == kCapoEntries[fret].substr(0, 4)) return fret;
    }
    return 0;
}

}  // namespace strings
