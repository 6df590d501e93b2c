#include "sound/instrument_sound.h"

namespace sound {

namespace {

// General MIDI programs, counted from 0.
constexpr int kNylonGuitar = 24, kSteelGuitar = 25, kAcousticBass = 32, kViolin = 40, kViola = 41,
              kCello = 42, kContrabass = 43, kBanjo = 105;

struct Row {
    std::string_view family;  // the list text without its leading blanks
    std::string_view tuning;  // "" every tuning of the family; a trailing '*' a beginning
    int program;
};

// The first row that fits is taken; a family of no row (CUSTOM) sounds as a steel guitar.
constexpr Row kRows[] = {
    // Classical and early guitars are strung with nylon or gut.
    {"GUITAR", "Soprano Guitar", kNylonGuitar},
    {"GUITAR", "Alto Guitar", kNylonGuitar},
    {"GUITAR", "Treble Guitar", kNylonGuitar},
    {"GUITAR", "Terz Guitar", kNylonGuitar},
    {"GUITAR", "Quint Guitar", kNylonGuitar},
    {"GUITAR", "Requinto*", kNylonGuitar},
    {"GUITAR", "Lute Guitar Tuning", kNylonGuitar},
    {"GUITAR", "Vihuelita", kNylonGuitar},
    {"GUITAR", "Contra*", kNylonGuitar},
    {"GUITAR", "Bass Guitar", kAcousticBass},
    {"GUITAR", "", kSteelGuitar},
    {"BASS", "", kAcousticBass},
    {"UKULELE", "", kNylonGuitar},
    {"BANJO", "", kBanjo},
    // General MIDI has no mandolin family: the steel-strung guitar is nearest.
    {"MANDOLIN", "", kSteelGuitar},
    {"VIOLIN", "Viola", kViola},
    {"VIOLIN", "Cello", kCello},
    {"VIOLIN", "Baritone Violin", kCello},
    {"VIOLIN", "Viol   Tenor", kCello},
    {"VIOLIN", "Viol   Bass", kCello},
    {"VIOLIN", "Bass*", kContrabass},
    {"VIOLIN", "Double Bass", kContrabass},
    {"VIOLIN", "Contrabass", kContrabass},
    {"VIOLIN", "", kViolin},
    {"STEEL, DOBRO", "", kSteelGuitar},
    {"LUTE, OUD", "", kNylonGuitar},
};

bool tuningMatches(std::string_view pattern, std::string_view tuning) {
    if (pattern.empty()) return true;
    if (pattern.back() == '*') return tuning.starts_with(pattern.substr(0, pattern.size() - 1));
    return tuning == pattern;
}

}  // namespace

int stringProgram(std::string_view family, std::string_view tuning) {
    while (!family.empty() && family.front() == ' ') family.remove_prefix(1);
    for (const Row& row : kRows)
        if (row.family == family && tuningMatches(row.tuning, tuning)) return row.program;
    return kSteelGuitar;
}

}  // namespace sound
