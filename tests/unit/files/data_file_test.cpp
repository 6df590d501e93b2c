/*
 * Checks the data file's text format in both directions: parseInString takes a text apart into
 * settings and named tuning records, and buildOutString puts them together again. Names and data
 * live in two parallel sets of 51 slots, where the same index makes one record. The parser reports
 * trouble in two separate ways: failed marks a part of the wrong length or a record too many,
 * while whole tells whether everything was understood. The writer moves records together within
 * the caller's own slots before it writes, and leaves the line end to the caller.
 */
#include "files/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace files {
namespace {

using namespace std::string_literals;
using Records = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kGuitar = "       GUITAR";
// Exactly 20 characters, the fixed length at which the parser expects the closing semicolon.
constexpr const char* kSettings = "00 72 4 801 3 6301 0";
// The marker takes the first nine characters, so substr(9) below gives the rest of the head to put
// behind another marker.
const std::string kHead = "Harmovel:       GUITAR;00 72 4 801 3 6301 0;";

// Lists the used slots in order. A slot counts as used when either half is filled, so a record
// with an empty name still shows up.
Records records(const DataText& d) {
    Records r;
    for (std::size_t i = 0; i < d.names.size(); ++i) {
        if (!d.names[i].empty() || !d.data[i].empty()) r.emplace_back(d.names[i], d.data[i]);
    }
    return r;
}

TEST(DataFile, ParseinstringReadsByPosition) {
    struct Row {
        const char* name;
        std::string text;
        bool marker;
        bool failed;
        std::string family;
        const char* settings;  // nullptr: none read
        Records records;
    };
    const std::string name25 = "Twenty-five characters ok";
    // The family and the names run to the next semicolon, but settings are taken as 20 characters
    // and data as 8, whatever they contain, and must then be followed by a semicolon. So
    // "X;03;;?A;B;" is the name X with the data "03;;?A;B". A family or name left open is dropped
    // without failing; settings or data of the wrong length set failed, and the records before
    // them are kept. Texts with null bytes need the s suffix, or they would end at the first one.
    const Row rows[] = {
        {"settings only", kHead + "\r\n", true, false, kGuitar, kSettings, {}},
        {"lower-case marker",
         "harmovel:" + kHead.substr(9) + "\r\n",
         true,
         false,
         kGuitar,
         kSettings,
         {}},
        {"capital marker is ignored",
         "HARMOVEL:" + kHead.substr(9) + "\r\n",
         false,
         false,
         "",
         nullptr,
         {}},
        {"shorter than the marker", "Harmovel", false, false, "", nullptr, {}},
        {"marker alone", "Harmovel:", true, false, "", nullptr, {}},
        {"no line end",
         kHead + "Open D;03292692;",
         true,
         false,
         kGuitar,
         kSettings,
         {{"Open D", "03292692"}}},
        {"record of 7 characters",
         kHead + "Open D;03292692;Drop D;0329269",
         true,
         true,
         kGuitar,
         kSettings,
         {{"Open D", "03292692"}}},
        {"record not closed",
         kHead + "Open D;03292692;Drop D;032926920\r\n",
         true,
         true,
         kGuitar,
         kSettings,
         {{"Open D", "03292692"}}},
        {"name of 25 characters",
         kHead + name25 + ";3?0A0920;\r\n",
         true,
         false,
         kGuitar,
         kSettings,
         {{name25, "3?0A0920"}}},
        {"name left open is dropped",
         kHead + "Open D;03292692;Drop D",
         true,
         false,
         kGuitar,
         kSettings,
         {{"Open D", "03292692"}}},
        {"line end inside a name",
         kHead + "\r\nOpen D;03292692;\r\n",
         true,
         false,
         kGuitar,
         kSettings,
         {{"\r\nOpen D", "03292692"}}},
        {"data taken by position",
         kHead + "X;03;;?A;B;",
         true,
         false,
         kGuitar,
         kSettings,
         {{"X", "03;;?A;B"}}},
        {"settings taken by position",
         "Harmovel:   BANJO;00 72 4 8;1 3 6301 0;A;12345678;",
         true,
         false,
         "   BANJO",
         "00 72 4 8;1 3 6301 0",
         {{"A", "12345678"}}},
        {"settings cut short",
         "Harmovel:       GUITAR;00 72 4 801 3 6301",
         true,
         true,
         kGuitar,
         nullptr,
         {}},
        {"settings not closed",
         "Harmovel:       GUITAR;00 72 4 801 3 6301 0 A;12345678;",
         true,
         true,
         kGuitar,
         nullptr,
         {}},
        {"family left open", "Harmovel:       GUITAR", true, false, "", nullptr, {}},
        {"empty family",
         "Harmovel:;00 72 4 801 3 6301 0;Open D;03292692;\r\n",
         true,
         false,
         "",
         kSettings,
         {{"Open D", "03292692"}}},
        {"empty name is kept in its slot",
         kHead + ";12345678;A;87654321;",
         true,
         false,
         kGuitar,
         kSettings,
         {{"", "12345678"}, {"A", "87654321"}}},
        {"binary bytes",
         "Harmovel:\0\xff;"s + kSettings + ";\x01\0;\xfe\0\0\0\0\0\0\x80;\r\n"s,
         true,
         false,
         "\0\xff"s,
         kSettings,
         {{"\x01\0"s, "\xfe\0\0\0\0\0\0\x80"s}}},
        {"binary before the marker",
         "\0Harmovel:"s + kHead.substr(9),
         false,
         false,
         "",
         nullptr,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DataText d = parseInString(row.text);
        EXPECT_EQ(d.marker, row.marker);
        EXPECT_EQ(d.failed, row.failed);
        EXPECT_EQ(d.settingsfamily, row.family);
        // A null pointer in the row means that no settings were read at all, which is different
        // from reading an empty string.
        EXPECT_EQ(d.settingsstring,
                  row.settings ? std::optional<std::string>(row.settings) : std::nullopt);
        // The decoded settings are present exactly when the raw string is, even if the family
        // before it is empty.
        EXPECT_EQ(d.settings.has_value(), row.settings != nullptr);
        EXPECT_EQ(records(d), row.records);
    }
}

// Declared ahead of its definition because the table in the next test already needs a text with
// one record too many.
std::string withRecords(int count);

// A text is read whole when nothing in it is left unread but a line end: only then may the exit
// write over its file without keeping a copy.
TEST(DataFile, IsReadWholeOnlyWhenNothingButALineEndIsLeft) {
    // The UTF-8 byte-order mark. One at the very start is skipped before the marker is looked for;
    // a second one hides the marker, and nothing is read.
    const std::string bom = "\xEF\xBB\xBF";
    struct Row {
        const char* name;
        std::string text;
        bool whole;
    };
    // This is stricter than failed: a name left open does not fail the parse, yet its characters
    // belong to no record, so the text is not whole. Without a recognised marker it is not whole
    // either.
    const Row rows[] = {
        {"settings and a line end", kHead + "\r\n", true},
        {"records and a line feed", kHead + "Open D;03292692;\n", true},
        {"no line end", kHead + "Open D;03292692;", true},
        {"byte-order mark", bom + kHead + "Open D;03292692;\r\n", true},
        {"byte-order mark, lower-case marker", bom + "h" + kHead.substr(1) + "\r\n", true},
        {"a name left open", kHead + "Open D;03292692;Open G\r\n", false},
        {"a record one short", kHead + "Open D;0329269;\r\n", false},
        {"a record one long", kHead + "Open D;032926920;\r\n", false},
        {"settings one short", "Harmovel:       GUITAR;00 72 4 801 3 6301 ;\r\n", false},
        {"52 records", withRecords(52), false},
        {"marker in capitals", "HARMOVEL:" + kHead.substr(9), false},
        {"two byte-order marks", bom + bom + kHead, false},
        {"UTF-16", "\xFF\xFEH\0a\0r\0m\0o\0v\0e\0l\0:\0;\0"s, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(parseInString(row.text).whole, row.whole);
    }
    // The mark is no part of the family.
    EXPECT_EQ(parseInString(bom + kHead).settingsfamily, kGuitar);
}

// Some fields stand side by side without a space: the 8 of 801 is the font size, and the 6 of 6301
// is the left margin.
TEST(DataFile, SettingsOnlyFileGivesTheGuitarAndThePrintDefaults) {
    const DataText d = parseInString(kHead + "\r\n");
    ASSERT_TRUE(d.settings);
    EXPECT_EQ(d.settings->family, kGuitar);
    EXPECT_FALSE(d.settings->leftHand);
    EXPECT_EQ(d.settings->charsperline, 72);
    EXPECT_EQ(d.settings->chordspacing, 4);
    EXPECT_EQ(d.settings->fontsize, 8);
    EXPECT_EQ(d.settings->onechordperline, 0);
    EXPECT_EQ(d.settings->showalternates, 1);
    EXPECT_EQ(d.settings->topmargin, 3);
    EXPECT_EQ(d.settings->leftmargin, 6);
    EXPECT_EQ(d.settings->spellmode, theory::kSharps);
    EXPECT_EQ(d.settings->showboth, 0);
    EXPECT_EQ(d.settings->autospell, 1);
}

TEST(DataFile, BadSettingsFieldsStillLetTheRecordsBeRead) {
    // The settings are still 20 characters long, so the parser finds the semicolon and goes on to
    // the record. Bad values are replaced one field at a time: -5 characters per line becomes 72
    // and the top margin -3 becomes 3, while the good fields stay.
    const DataText d =
        parseInString("Harmovel:        PIANO;00 -5 4 801-3 6701 0;Open D;03292692;");
    EXPECT_FALSE(d.failed);
    ASSERT_TRUE(d.settings);
    EXPECT_EQ(d.settingsfamily, "        PIANO");  // as written; the window gets the default
    EXPECT_EQ(d.settings->family, kGuitar);
    EXPECT_EQ(d.settings->charsperline, 72);
    EXPECT_EQ(d.settings->topmargin, 3);
    EXPECT_EQ(d.settings->spellmode, 0);
    EXPECT_EQ(d.settings->autospell, 1);
    EXPECT_EQ(records(d), (Records{{"Open D", "03292692"}}));
}

// A text of `count` records named R0, R1, ... .
std::string withRecords(int count) {
    // The count is not limited here, so a text can hold more records than there are slots.
    std::string text = kHead;
    for (int i = 0; i < count; ++i) text += "R" + std::to_string(i) + ";03292692;";
    return text + "\r\n";
}

TEST(DataFile, FiftyOneRecordsFitAndAFiftySecondFails) {
    const DataText full = parseInString(withRecords(51));
    EXPECT_FALSE(full.failed);
    // Slot 50 is the last one, as slots count from 0.
    EXPECT_EQ(full.names[50], "R50");

    const DataText over = parseInString(withRecords(52));
    EXPECT_TRUE(over.failed);
    // The record too many is dropped and overwrites nothing: all 51 slots match those of the full
    // text.
    EXPECT_EQ(over.names, full.names);
    EXPECT_EQ(over.data, full.data);
}

TEST(DataFile, BuildoutstringWritesTheExampleLine) {
    CustomSlots names, data;
    names[0] = "Open D";
    data[0] = "03292692";
    const OutString out = buildOutString(names, data, {kGuitar, kSettings});
    // The text has no line end; whoever writes the file adds kLineEnd.
    EXPECT_EQ(out.outtext, "Harmovel:       GUITAR;00 72 4 801 3 6301 0;Open D;03292692;");
    EXPECT_FALSE(out.shortSlot);
}

TEST(DataFile, BuildoutstringCompactsFirst) {
    CustomSlots names, data;
    // Slot 2 is left empty between used ones, to be closed up by the writer.
    for (int slot : {0, 1, 3}) {
        names[slot] = "R" + std::to_string(slot);
        data[slot] = std::to_string(slot) + "3292692";
    }
    const OutString out = buildOutString(names, data, {kGuitar, kSettings});
    EXPECT_EQ(out.outtext, kHead + "R0;03292692;R1;13292692;R3;33292692;");
    // The caller's own slots are changed, not a copy: R3 moves from slot 3 to slot 2 with its
    // data, and slot 3 is cleared. An index held from before the call may now point to another
    // record.
    EXPECT_EQ(names[2], "R3");
    EXPECT_EQ(names[3], "");
    EXPECT_EQ(data[3], "");
}

TEST(DataFile, ARecordOfTheWrongLengthEndsTheText) {
    // B has 7 characters of data instead of 8. Writing stops there, so C is lost too although its
    // own length is right, and shortSlot gives B's index, 1.
    CustomSlots names = {"A", "B", "C"}, data = {"03292692", "0329269", "03292692"};
    const OutString out = buildOutString(names, data, {kGuitar, kSettings});
    EXPECT_EQ(out.outtext, kHead + "A;03292692;");
    EXPECT_EQ(out.shortSlot, 1);
    EXPECT_EQ(lengthMessage(1),
              "option data for custom information:  1\nis not the right length.  Caution, data\n"
              "file may be cut short");
}

TEST(DataFile, AWrittenTextReadsBackTheSame) {
    SettingsValues values;
    values.family = "     MANDOLIN";
    values.leftHand = true;
    values.charsperline = 100;
    values.spellmode = theory::kMix1;
    values.showboth = 1;
    // The literal is split because e is a hexadecimal digit: written together, it would be read as
    // part of the escape before it. The two bytes above 127 must come back unchanged.
    CustomSlots names = {"Open D",
                         "Gr\xfc\xdf"
                         "e 4",
                         "Twenty-five characters ok", "x"};
    CustomSlots data = {"03292692", "11??????", "3?0A0920", "0B0B0B0B"};
    const SettingsSnapshot snapshot = encodeSettings(values);
    // The slots are already filled without gaps, so the writer moves nothing and they can be
    // compared directly with what is read back.
    const std::string file = buildOutString(names, data, snapshot).outtext + std::string(kLineEnd);

    const DataText d = parseInString(file);
    EXPECT_FALSE(d.failed);
    // All 51 slots are compared, so the unused ones must come back empty as well.
    EXPECT_EQ(d.names, names);
    EXPECT_EQ(d.data, data);
    EXPECT_EQ(d.settingsfamily, snapshot.settingsfamily);
    EXPECT_EQ(d.settingsstring, snapshot.settingsstring);
    EXPECT_TRUE(d.settings == values);
}

TEST(DataFile, FilesOverSixteenMebibytesAreRefused) {
    EXPECT_FALSE(tooLarge(0));
    // The limit itself is still accepted: 16777216 bytes pass and 16777217 are refused.
    EXPECT_FALSE(tooLarge(16u * 1024 * 1024));
    EXPECT_TRUE(tooLarge(16u * 1024 * 1024 + 1));
}

}  // namespace
}  // namespace files
