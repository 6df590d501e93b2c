/*
 * Checks the fixed-width settings text in both directions: encodeSettings turns values into a
 * family string and a 20-character line, and decodeSettings reads them back by character position.
 * Tables of cases start from one example and change a field or two, so a shifted column shows up
 * as a wrong neighbour. The last test runs refreshSnapshot over one stored snapshot, where each
 * call depends on what the call before it left there.
 */
#include "files/settings_snapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace files {
namespace {

// The settings of the example line: defaults, with sharps and Auto.
SettingsValues example() {
    SettingsValues v;
    // With these two set, the end of the encoded line changes from the start-up "6000 0" to "6301
    // 0": the 3 is the spelling mode in character 16, the 1 is autospell in character 18.
    v.spellmode = theory::kSharps;
    v.autospell = 1;
    return v;
}

TEST(SettingsSnapshot, EncodesAndDecodesEachField) {
    struct Row {
        const char* name;
        SettingsValues values;
        const char* settings;
        // Kept apart from values because encoding can lose digits: a font size of 123 is written
        // as "23" and comes back as 23.
        SettingsValues readBack;
    };
    const auto with = [](auto change) {
        SettingsValues v = example();
        change(v);
        return v;
    };
    const SettingsValues font23 = with([](SettingsValues& v) { v.fontsize = 23; });
    const Row rows[] = {
        {"example", example(), "00 72 4 801 3 6301 0", example()},
        {"start-up defaults", SettingsValues{}, "00 72 4 801 3 6000 0", SettingsValues{}},
        {"left hand", with([](SettingsValues& v) { v.leftHand = true; }), "10 72 4 801 3 6301 0",
         with([](SettingsValues& v) { v.leftHand = true; })},
        {"100 characters per line", with([](SettingsValues& v) { v.charsperline = 100; }),
         "00100 4 801 3 6301 0", with([](SettingsValues& v) { v.charsperline = 100; })},
        {"font of 123 keeps its last two digits", with([](SettingsValues& v) { v.fontsize = 123; }),
         "00 72 42301 3 6301 0", font23},
        {"two-digit margins", with([](SettingsValues& v) {
             v.topmargin = 12;
             v.leftmargin = 10;
         }),
         "00 72 4 8011210301 0", with([](SettingsValues& v) {
             v.topmargin = 12;
             v.leftmargin = 10;
         })},
        {"flags and Mix2", with([](SettingsValues& v) {
             v.onechordperline = 1;
             v.showalternates = 0;
             v.spellmode = theory::kMix2;
             v.showboth = 1;
         }),
         "00 72 4 810 3 6211 0", with([](SettingsValues& v) {
             v.onechordperline = 1;
             v.showalternates = 0;
             v.spellmode = theory::kMix2;
             v.showboth = 1;
         })},
        {"family kept", with([](SettingsValues& v) { v.family = "       CUSTOM"; }),
         "00 72 4 801 3 6301 0", with([](SettingsValues& v) { v.family = "       CUSTOM"; })},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SettingsSnapshot s = encodeSettings(row.values);
        EXPECT_EQ(s.settingsstring, row.settings);
        EXPECT_EQ(s.settingsfamily, row.values.family);
        // The family goes back in exactly as it was encoded, since its leading blanks are part of
        // the name.
        EXPECT_TRUE(decodeSettings(s.settingsfamily, s.settingsstring) == row.readBack);
    }
}

// A field whose number does not fit it takes its start-up default; the others are still read.
TEST(SettingsSnapshot, FieldsThatDoNotFitTakeTheirDefault) {
    struct Row {
        const char* name;
        const char* family;
        const char* settings;
        SettingsValues values;
    };
    const auto with = [](auto change) {
        SettingsValues v = example();
        change(v);
        return v;
    };
    // Only the bad field falls back. In "00 72-4 801-3 6301 0" characters 6 and 7 hold "-4" and 12
    // and 13 hold "-3", so they become the defaults 4 and 3, while spelling mode 3 and autospell 1
    // after them are still read.
    const Row rows[] = {
        {"minus in characters per line", "       GUITAR", "00 -5 4 801 3 6301 0", example()},
        {"minus in a byte field", "       GUITAR", "00 72-4 801-3 6301 0", example()},
        {"spelling mode 7", "       GUITAR", "00 72 4 801 3 6701 0",
         with([](SettingsValues& v) { v.spellmode = 0; })},
        {"flags of 2", "       GUITAR", "00 72 4 802 3 6321 0", example()},
        {"family that names no family", "        PIANO", "00 72 4 801 3 6301 0", example()},
        {"family without its blanks", "BASS", "00 72 4 801 3 6301 0", example()},
        {"other family", "         BASS", "00 72 4 801 3 6301 0",
         with([](SettingsValues& v) { v.family = "         BASS"; })},
        {"any view but 0 is left", "       GUITAR", "x0 72 4 801 3 6301 0",
         with([](SettingsValues& v) { v.leftHand = true; })},
        {"characters 2, 19 and 20 are not read", "       GUITAR", "09 72 4 801 3 6301xy",
         example()},
        {"blanks inside a field are ignored", "       GUITAR", "001 2 4 801 3 6301 0",
         with([](SettingsValues& v) { v.charsperline = 12; })},
        {"a semicolon reads 0", "       GUITAR", "00 72 4 8;1 3 6301 0", example()},
        {"fields without digits read 0", "       GUITAR", "00abcdefghijklmnopqr",
         [] {
             // Starts from the plain defaults, not from example(), because spelling mode and
             // autospell must be 0 here as well.
             SettingsValues v;
             v.charsperline = v.chordspacing = 0;
             v.fontsize = v.showalternates = v.topmargin = v.leftmargin = 0;
             return v;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(decodeSettings(row.family, row.settings) == row.values);
    }
}

TEST(SettingsSnapshot, RefreshTellsWhetherTheSettingsChanged) {
    SettingsSnapshot stored;  // no data file was read
    // An empty snapshot differs from any encoded one, so the first refresh reports a change and
    // fills it; the same values again then report none.
    EXPECT_TRUE(refreshSnapshot(stored, example()));
    EXPECT_EQ(stored, encodeSettings(example()));
    EXPECT_FALSE(refreshSnapshot(stored, example()));

    SettingsValues changed = example();
    // Changes the family alone, which leaves the settings line as it was, so both strings have to
    // take part in the comparison.
    changed.family = "      UKULELE";
    EXPECT_TRUE(refreshSnapshot(stored, changed));
    EXPECT_EQ(stored.settingsfamily, "      UKULELE");
    changed.leftmargin = 7;
    EXPECT_TRUE(refreshSnapshot(stored, changed));
    EXPECT_FALSE(refreshSnapshot(stored, changed));
}

}  // namespace
}  // namespace files
