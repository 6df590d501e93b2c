/*
 * Turns a preset's note names into MIDI keys and compares them with the pitches the real
 * instruments sound. A note name gives only a pitch class; the register of its row, chosen by
 * family, tuning and layout, gives the octave, and nearestKey joins the two. Registers are stored
 * highest string first, while the expected key lists run from the lowest string up. The last test
 * checks the MIDI program chosen for a family and tuning.
 */
#include "sound/string_registers.h"

#include <gtest/gtest.h>

#include <string>

#include "sound/instrument_sound.h"
#include "strings/tuning_catalogue.h"
#include "theory/note_names.h"

namespace {

using L = forms::StringLayout;

// Each preset's open strings, lowest row first, as MIDI keys.
std::vector<int> openKeys(const char* family, const char* tuning) {
    const strings::Preset* preset = strings::findPreset(family, tuning);
    // An unknown preset gives an empty list, which matches no row of the table below.
    if (!preset) return {};
    const sound::StringRegisters regs = sound::stringRegisters(family, tuning, preset->layout);
    std::vector<int> keys;
    // Row 5 is the lowest string in every layout, and shorter layouts leave out rows at the top: a
    // tenor guitar reads rows 5 to 2 and gives four keys.
    for (int row = 5; row >= forms::firstString(preset->layout); --row) {
        const auto pc = theory::nametonum(preset->notes[static_cast<std::size_t>(row)]);
        // The key may lie on either side of the reference: a D against a reference of 40 gives 38,
        // not 50.
        keys.push_back(sound::nearestKey(pc, regs[static_cast<std::size_t>(row)]));
    }
    return keys;
}

TEST(StringRegisters, PresetsSoundInTheirInstrumentsRegister) {
    struct Row {
        const char* family;
        const char* tuning;
        std::vector<int> keys;  // lowest string first
    };
    // The leading spaces pad each family to 13 characters and are part of the name looked up.
    const Row rows[] = {
        {"       GUITAR",
         "Standard 6 or 12 string",
         {40, 45, 50, 55, 59, 64}},  // E2 A2 D3 G3 B3 E4
        {"       GUITAR", "Drop D tuning", {38, 45, 50, 55, 59, 64}},
        {"       GUITAR", "Open G tuning", {38, 43, 50, 55, 59, 62}},  // D2 G2 D3 G3 B3 D4
        {"       GUITAR", "Standard -4", {36, 41, 46, 51, 55, 60}},
        {"       GUITAR", "Baritone Guitar", {33, 38, 43, 48, 52, 57}},
        {"       GUITAR", "Tenor Guitar 1 GDAE", {43, 50, 57, 64}},
        {"         BASS", "4 string normal EADG", {28, 33, 38, 43}},  // E1 A1 D2 G2
        {"         BASS", "5 string normal BEADG", {23, 28, 33, 38, 43}},
        {"      UKULELE", "Standard Tuning", {67, 60, 64, 69}},  // re-entrant G4
        {"      UKULELE", "Baritone Ukulele", {50, 55, 59, 64}},
        {"        BANJO", "5 string normal", {67, 50, 55, 59, 62}},  // short G4 first
        {"     MANDOLIN", "Standard Tuning", {55, 62, 69, 76}},
        {"     MANDOLIN", "Mandola  CGDA", {48, 55, 62, 69}},
        {"       VIOLIN", "Violin (or Fiddle)", {55, 62, 69, 76}},
        {"       VIOLIN", "Cello", {36, 43, 50, 57}},
        {"       VIOLIN", "Double Bass", {28, 33, 38, 43}},
        {"    LUTE, OUD", "Lute new  GCFADG", {43, 48, 53, 57, 62, 67}},
        {" STEEL, DOBRO", "Open G", {43, 47, 50, 55, 59, 62}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.family) + " " + row.tuning);
        EXPECT_EQ(openKeys(row.family, row.tuning), row.keys);
    }
}

// Every preset has a reference for each string it uses, so no string sounds at key 0's octave.
TEST(StringRegisters, EveryPresetHasARegisterForEachString) {
    for (std::string_view family : strings::kFamilies) {
        for (const strings::Preset& p : strings::presetsOf(family)) {
            SCOPED_TRACE(std::string(family) + " " + std::string(p.listText));
            // A string_view need not end in a null character, so both names are copied into
            // strings before their C pointers are passed on.
            for (int key : openKeys(std::string(family).c_str(), std::string(p.listText).c_str())) {
                // A row left at reference 0 would give a key from -6 to 5, which this lower bound
                // catches.
                EXPECT_GE(key, 16);
                EXPECT_LE(key, 88);
            }
        }
    }
}

TEST(StringRegisters, CustomTuningsUseTheirLayoutsRegister) {
    EXPECT_EQ(sound::stringRegisters("       CUSTOM", "my tuning", L::Six),
              (sound::StringRegisters{64, 59, 55, 50, 45, 40}));
    // The banjo layout has no string in row 0, so its register stays 0. Row 5 holds the short
    // string at 67, higher than all the others.
    EXPECT_EQ(sound::stringRegisters("       CUSTOM", "my banjo", L::Banjo),
              (sound::StringRegisters{0, 62, 59, 55, 50, 67}));
    // A tuning row for another layout is not taken.
    EXPECT_EQ(sound::stringRegisters("       GUITAR", "Tenor Guitar 1 GDAE", L::Six),
              (sound::StringRegisters{64, 59, 55, 50, 45, 40}));
}

TEST(StringRegisters, NearestKeyTakesTheLowerOfTwoEquallyNear) {
    // A pitch class is 0 to 11, and the result lies at most 6 keys from the reference. For class 5
    // and reference 60, key 65 is 5 away and 53 is 7 away, so 65 wins; for class 7 it is 55 over
    // 67. The result is not held at 0: class 11 near 0 gives -1.
    EXPECT_EQ(sound::nearestKey(0, 60), 60);
    EXPECT_EQ(sound::nearestKey(6, 60), 54);  // F#3 and F#4 lie 6 away
    EXPECT_EQ(sound::nearestKey(5, 60), 65);
    EXPECT_EQ(sound::nearestKey(7, 60), 55);
    EXPECT_EQ(sound::nearestKey(11, 0), -1);
}

TEST(InstrumentSound, FollowsTheFamily) {
    struct Row {
        const char* family;
        const char* tuning;
        int program;
    };
    // The family alone does not settle the program: the tuning picks among the four violins and
    // sets the Terz guitar apart. A custom tuning of any name gets the standard guitar's program.
    const Row rows[] = {
        {"       GUITAR", "Standard 6 or 12 string", 25},
        {"       GUITAR", "Terz Guitar", 24},
        {"         BASS", "4 string normal EADG", 32},
        {"        BANJO", "5 string normal", 105},
        {"       VIOLIN", "Violin (or Fiddle)", 40},
        {"       VIOLIN", "Viola", 41},
        {"       VIOLIN", "Cello", 42},
        {"       VIOLIN", "Double Bass", 43},
        {"      UKULELE", "Standard Tuning", 24},
        {"       CUSTOM", "anything", 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.family) + " " + row.tuning);
        EXPECT_EQ(sound::stringProgram(row.family, row.tuning), row.program);
    }
}

}  // namespace
