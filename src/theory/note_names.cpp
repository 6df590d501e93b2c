/*
 * Translates between note numbers and note names. Numbers first become sharp names, and noteflat
 * then picks the sharp or flat name of a black key for the mode, so the spelling rules sit in one
 * table. The empty note is shown as a single blank, which passes through the spelling step
 * unchanged.
 */
#include "theory/note_names.h"

#include <array>
#include <utility>

namespace theory {

namespace {

constexpr std::array<std::string_view, 12> kSharpNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A",  "A#", "B"};

// Each black key with its two names and whether `mode` wants the flat one.
struct BlackKey {
    std::string_view sharp;
    std::string_view flat;
    bool (*flatIn)(SpellingMode);
};

// Read by mode, kMix1 gives C#, Eb, F#, Ab, Bb, and kMix2 differs from it only in G#.
constexpr std::array<BlackKey, 5> kBlackKeyNames = {{
    {"C#", "Db", [](SpellingMode m) { return m == kFlats; }},
    {"D#", "Eb", [](SpellingMode m) { return m != kSharps; }},
    {"F#", "Gb", [](SpellingMode m) { return m == kFlats; }},
    {"G#", "Ab", [](SpellingMode m) { return m == kFlats || m == kMix1; }},
    {"A#", "Bb", [](SpellingMode m) { return m != kSharps; }},
}};

// Accepted spellings in the order they are tried; the first letter may be lower case.
constexpr std::array<std::pair<std::string_view, PitchClass>, 34> kNameTable = {{
    {"C#", 1},  {"c#", 1},  {"Db", 1}, {"db", 1}, {"D", 2}, {"d", 2},   {"D#", 3},
    {"d#", 3},  {"Eb", 3},  {"eb", 3}, {"E", 4},  {"e", 4}, {"F", 5},   {"f", 5},
    {"F#", 6},  {"f#", 6},  {"Gb", 6}, {"gb", 6}, {"G", 7}, {"g", 7},   {"G#", 8},
    {"g#", 8},  {"Ab", 8},  {"ab", 8}, {"A", 9},  {"a", 9}, {"A#", 10}, {"a#", 10},
    {"Bb", 10}, {"bb", 10}, {"B", 11}, {"b", 11}, {"C", 0}, {"c", 0},
}};

}  // namespace

bool isBlank(std::string_view text) {
    return text.empty() || text == " ";
}

// The remainder of a negative number is negative in C++, hence the added 12: -1 gives 11, B.
std::string_view sharpName(int pc) {
    return kSharpNames[static_cast<std::size_t>((pc % 12 + 12) % 12)];
}

// Also changes the caller's number, bringing it into 0..24 but not into one octave: 26 becomes 14
// and is named D, while 24 stays 24. The empty note keeps its value.
std::string numtoname(PitchClass& num, SpellingMode mode) {
    std::string name = " ";
    if (num != kNoNote) {
        while (num > 24) num -= 12;
        while (num < 0) num += 12;
        name = sharpName(num);
    }
    noteflat(name, mode);
    return name;
}

// Works on a copy, so the caller's number stays as it is.
std::string notename(int num, SpellingMode mode) {
    auto copy = static_cast<PitchClass>(num);
    return numtoname(copy, mode);
}

// The match is exact, so a blank or a name outside the table, such as "Cb", gives kNoNote.
PitchClass nametonum(std::string_view name) {
    for (const auto& [text, num] : kNameTable) {
        if (text == name) return num;
    }
    return kNoNote;
}

// Works from either name of a black key, so a name can be spelled again after each change of mode;
// white keys and other texts stay.
void noteflat(std::string& note, SpellingMode mode) {
    for (const auto& key : kBlackKeyNames) {
        if (note == key.sharp || note == key.flat) {
            note = key.flatIn(mode) ? key.flat : key.sharp;
            return;
        }
    }
}

void noteup(std::string& note, SpellingMode mode) {
    // Only the seventeen upper-case spellings step; lower-case names and other texts stay.
    int num = -1;
    for (std::size_t pc = 0; pc < kSharpNames.size(); ++pc) {
        if (note == kSharpNames[pc]) num = static_cast<int>(pc);
    }
    for (const auto& key : kBlackKeyNames) {
        if (note == key.flat) num = nametonum(key.flat);
    }
    // B steps to 12, which is named C. The new name follows the mode, not the old spelling: C#
    // becomes D, and D becomes Eb under kFlats.
    if (num >= 0) note = notename(num + 1, mode);
}

}  // namespace theory
