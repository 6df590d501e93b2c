#include "sound/string_registers.h"

namespace sound {

namespace {

using L = forms::StringLayout;

struct FamilyRow {
    std::string_view family;  // the list text without its leading blanks; "" any family
    L layout;
    StringRegisters keys;
};

// The usual instrument of each family and layout; the first row that fits is taken.
// clang-format off
constexpr FamilyRow kFamilyRows[] = {
    {"GUITAR", L::Six, {64, 59, 55, 50, 45, 40}},        // E4 B3 G3 D3 A2 E2
    {"GUITAR", L::Five, {0, 59, 55, 50, 45, 40}},
    {"GUITAR", L::Four, {0, 0, 64, 59, 55, 50}},         // the top four strings
    {"BASS", L::Six, {48, 43, 38, 33, 28, 23}},          // C3 G2 D2 A1 E1 B0
    {"BASS", L::Five, {0, 43, 38, 33, 28, 23}},
    {"BASS", L::Four, {0, 0, 43, 38, 33, 28}},           // G2 D2 A1 E1
    {"UKULELE", L::Four, {0, 0, 69, 64, 60, 67}},        // A4 E4 C4 G4, the G re-entrant
    {"BANJO", L::Banjo, {0, 62, 59, 55, 50, 67}},        // D4 B3 G3 D3 and the short G4
    {"BANJO", L::Four, {0, 0, 62, 59, 55, 48}},          // plectrum D4 B3 G3 C3
    {"MANDOLIN", L::Four, {0, 0, 76, 69, 62, 55}},       // E5 A4 D4 G3
    {"MANDOLIN", L::Five, {0, 76, 69, 62, 55, 48}},      // and a low C3
    {"VIOLIN", L::Four, {0, 0, 76, 69, 62, 55}},         // E5 A4 D4 G3
    {"VIOLIN", L::Six, {74, 69, 64, 60, 55, 50}},        // the treble viol, D3 to D5
    {"STEEL, DOBRO", L::Six, {64, 59, 55, 50, 45, 40}},
    {"LUTE, OUD", L::Six, {67, 62, 57, 53, 48, 43}},     // G2 C3 F3 A3 D4 G4
    {"", L::Six, {64, 59, 55, 50, 45, 40}},
    {"", L::Five, {0, 59, 55, 50, 45, 40}},
    {"", L::Four, {0, 0, 64, 59, 55, 50}},
    {"", L::Banjo, {0, 62, 59, 55, 50, 67}},
};

struct TuningRow {
    std::string_view family;
    std::string_view tuning;  // a preset's list text, or its beginning when it ends in '*'
    StringRegisters keys;
};

// The instruments of a family that sound in another register than its usual one.
constexpr TuningRow kTuningRows[] = {
    {"GUITAR", "Soprano Guitar", {76, 71, 67, 62, 57, 52}},
    {"GUITAR", "Alto Guitar", {71, 66, 62, 57, 52, 47}},
    {"GUITAR", "Quint Guitar", {71, 66, 62, 57, 52, 47}},
    {"GUITAR", "Treble Guitar", {69, 64, 60, 55, 50, 45}},
    {"GUITAR", "Requinto  A tuning", {69, 64, 60, 55, 50, 45}},
    {"GUITAR", "Requinto  G tuning", {67, 62, 58, 53, 48, 43}},
    {"GUITAR", "Terz Guitar", {67, 62, 58, 53, 48, 43}},
    {"GUITAR", "Baritone Guitar", {57, 52, 48, 43, 38, 33}},
    {"GUITAR", "Bass Guitar", {47, 42, 38, 33, 28, 23}},
    {"GUITAR", "Contra Guitar", {52, 47, 43, 38, 33, 28}},
    {"GUITAR", "Contra Bass", {40, 35, 31, 26, 21, 16}},
    {"GUITAR", "Tenor Guitar 1 GDAE", {0, 0, 64, 57, 50, 43}},
    {"UKULELE", "Baritone Ukulele", {0, 0, 64, 59, 55, 50}},
    {"BANJO", "4 string Chicago tune", {0, 0, 64, 59, 55, 50}},
    {"BANJO", "4 string Celtic tune", {0, 0, 64, 57, 50, 43}},
    {"BANJO", "Banjo Mandolin", {0, 0, 76, 69, 62, 55}},
    {"BANJO", "Banjo Ukulele", {0, 0, 69, 64, 60, 67}},
    {"MANDOLIN", "Mandola  CGDA", {0, 0, 69, 62, 55, 48}},
    {"MANDOLIN", "Octave Mandolin  GDAE", {0, 0, 64, 57, 50, 43}},
    {"MANDOLIN", "Mando - Cello  CGDA", {0, 0, 57, 50, 43, 36}},
    {"MANDOLIN", "Bouzouki*", {0, 0, 64, 57, 50, 43}},
    {"MANDOLIN", "Cittern*", {0, 76, 69, 62, 55, 48}},
    {"VIOLIN", "Viola", {0, 0, 69, 62, 55, 48}},
    {"VIOLIN", "Cello", {0, 0, 57, 50, 43, 36}},
    {"VIOLIN", "Soprano Violin", {0, 0, 81, 74, 67, 60}},
    {"VIOLIN", "Treble Violin", {0, 0, 88, 81, 74, 67}},
    {"VIOLIN", "Tenor Violin", {0, 0, 64, 57, 50, 43}},
    {"VIOLIN", "Baritone Violin", {0, 0, 57, 50, 43, 36}},
    {"VIOLIN", "Bass Violin", {0, 0, 43, 38, 33, 28}},
    {"VIOLIN", "Double Bass", {0, 0, 43, 38, 33, 28}},
    {"VIOLIN", "Contrabass", {0, 0, 43, 38, 33, 28}},
    {"VIOLIN", "Bass (Bull) Fiddle", {0, 0, 43, 38, 33, 28}},
    {"VIOLIN", "Viol   Tenor", {67, 62, 57, 53, 48, 43}},
    {"VIOLIN", "Viol   Bass", {62, 57, 52, 48, 43, 38}},
    {"LUTE, OUD", "Oud*", {60, 55, 50, 45, 43, 38}},
    {"LUTE, OUD", "Cumbus*", {60, 55, 50, 45, 43, 38}},
};
// clang-format on

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

bool tuningMatches(std::string_view pattern, std::string_view tuning) {
    if (!pattern.empty() && pattern.back() == '*')
        return tuning.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
    return tuning == pattern;
}

// A row must have a string wherever the layout does.
bool fits(const StringRegisters& keys, L layout) {
    for (int r = forms::firstString(layout); r < 6; ++r)
        if (keys[static_cast<std::size_t>(r)] == 0) return false;
    return true;
}

}  // namespace

StringRegisters stringRegisters(std::string_view family, std::string_view tuning, L layout) {
    family = trimmed(family);
    for (const TuningRow& row : kTuningRows)
        if (row.family == family && tuningMatches(row.tuning, tuning) && fits(row.keys, layout))
            return row.keys;
    for (const FamilyRow& row : kFamilyRows)
        if ((row.family == family || row.family.empty()) && row.layout == layout) return row.keys;
    return kFamilyRows[0].keys;
}

int nearestKey(theory::PitchClass pc, int reference) {
    const int below = reference - ((reference - pc) % 12 + 12) % 12;
    const int above = below == reference ? reference : below + 12;
    return above - reference < reference - below ? above : below;
}

}  // namespace sound
