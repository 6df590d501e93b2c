/*
 * Feeds small rich text documents to readRtf and compares the resulting ui::RichDocument in three
 * ways: as plain text with one byte for each character, as UTF-8 gathered from the runs, and run
 * by run with its format. Most tests are tables whose rows are read independently, so one failing
 * row does not hide the next. Malformed and truncated input is part of the tables: the reader has
 * to return what it could read up to that point. Group nesting, tables with cells and list
 * numbering have tests of their own.
 */
#include "help/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace help {
namespace {

std::string plain(std::string_view rtf) {
    return readRtf(rtf).plainText();
}

// The document's text as UTF-8, one '\n' for each paragraph end.
std::string written(std::string_view rtf) {
    // Goes through the runs instead of plainText(), which would turn characters beyond Latin-1
    // into a substitute.
    const ui::RichDocument doc = readRtf(rtf);
    std::string text;
    for (std::size_t p = 0; p < doc.paragraphs.size(); ++p) {
        // The break goes between paragraphs, so a document that ends in \par, and therefore has an
        // empty last paragraph, still ends in a line break.
        if (p > 0) text += '\n';
        for (const ui::TextRun& run : doc.paragraphs[p].runs) text += run.text;
    }
    return text;
}

TEST(RtfReader, PlainTextOfSmallDocuments) {
    struct Row {
        const char* name;
        // A view instead of a C string, so that the row with a nul byte, written with the sv
        // suffix, keeps the text behind that byte.
        std::string_view rtf;
        std::string_view text;
    };
    using namespace std::string_view_literals;
    const Row rows[] = {
        {"empty input", "", ""},
        {"empty document", "{\\rtf1}", ""},
        {"words", "{\\rtf1 Hello world}", "Hello world"},
        {"paragraph ends, line break, tab", "{\\rtf1 a\\par b\\line c\\tab d\\par}",
         "a\nb\nc\td\n"},
        {"a literal tab is a tab", "{\\rtf1 a\tb}", "a\tb"},
        {"line ends of the file are no text", "{\\rtf1 a\r\nb\nc}", "abc"},
        {"backslash before a line end is a paragraph", "{\\rtf1 a\\\nb}", "a\nb"},
        {"one blank ends a control word", "{\\rtf1 \\b  bold\\b0 x}", " boldx"},
        {"a digit parameter ends without a blank", "{\\rtf1 \\fs20x}", "x"},
        {"escaped braces and backslash", "{\\rtf1 \\{a\\}\\\\}", "{a}\\"},
        {"no-break space, soft hyphen, no-break hyphen", "{\\rtf1 a\\~b\\-c\\_d}",
         "a\xA0"
         "b\xAD"
         "c-d"},
        {"hex escape in Latin-1", "{\\rtf1 caf\\'e9 \\'C9}", "caf\xE9 \xC9"},
        {"control characters by hex are dropped", "{\\rtf1 a\\'0d\\'0ab}", "ab"},
        {"malformed hex escape", "{\\rtf1 a\\'zzb\\'4}", "azzb4"},
        {"unicode with one fallback character", "{\\rtf1 \\u233?x}", "\xE9x"},
        {"uc2 skips two fallback characters", "{\\rtf1\\uc2 \\u233ab!}", "\xE9!"},
        {"uc0 skips nothing", "{\\rtf1\\uc0 \\u233ab}",
         "\xE9"
         "ab"},
        {"a hex escape is one fallback character", "{\\rtf1\\uc1 \\u252\\'fcx}", "\xFCx"},
        {"a control word is one fallback character", "{\\rtf1\\uc1 \\u252\\par x}", "\xFCx"},
        {"fallback stops at a group end", "{\\rtf1\\uc3 {\\u233}ab}",
         "\xE9"
         "ab"},
        {"uc belongs to its group", "{\\rtf1 {\\uc2 x}\\u233ab}",
         "x\xE9"
         "b"},
        {"font and colour tables", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1;}x}", "x"},
        {"skipped destination", "{\\rtf1 a{\\*\\bkmkstart here}b}", "ab"},
        {"unknown skipped destination with groups", "{\\rtf1 a{\\*\\x {b}{c{d}}}e}", "ae"},
        {"stylesheet and info", "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}x}", "x"},
        {"picture", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", "ab"},
        {"binary data may hold braces", "{\\rtf1 a{\\pict\\bin4 }{\\}b}c}", "ac"},
        {"binary data outside a picture", "{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"binary data longer than the input", "{\\rtf1 a\\bin99999 xyz", "a"},
        {"field result stays, instruction goes",
         "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}}", "shown"},
        {"field result marked optional",
         "{\\rtf1 a {\\field{\\*\\fldinst {HYPERLINK x}}{\\*\\fldrslt{\\ul link}}} b}", "a link b"},
        {"a field result inside a skipped group stays skipped",
         "{\\rtf1 a{\\*\\x {\\field{\\fldrslt no}}}b}", "ab"},
        {"unknown words are ignored", "{\\rtf1\\ansi\\deff0\\viewkind4 \\zzz12 x}", "x"},
        {"text after the document's group", "{\\rtf1 a}b", "a"},
        {"stray closing brace before the document", "}{\\rtf1 a}", "a"},
        {"missing closing braces", "{\\rtf1 a{\\b b", "ab"},
        {"truncated control word", "{\\rtf1 a\\pa", "a"},
        {"truncated after a backslash", "{\\rtf1 a\\", "a"},
        {"truncated hex escape", "{\\rtf1 a\\'", "a"},
        {"truncated unicode fallback", "{\\rtf1 a\\u233", "a\xE9"},
        {"not rich text at all", "just text", "just text"},
        {"nul bytes", "{\\rtf1 a\0b}"sv, "ab"},
        {"huge parameter", "{\\rtf1 \\fs99999999999999999999 \\cf-99999999999 x}", "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plain(row.rtf), row.text);
    }
}

TEST(RtfReader, FormattingOfRuns) {
    // No size is given at first, so text starts at 12 points, in font 1 because of \deff1. \fs
    // counts half points, so \fs17 is 8.5. Formats set inside braces end with them, while \cf2
    // stands outside and lasts until \plain.
    const ui::RichDocument doc = readRtf(
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman{\\*\\panose 0}Times New "
        "Roman;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "plain {\\b bold {\\i both}} {\\ul under\\ul0 } {\\f0\\fs17\\cf1 red}\\cf2 blue "
        "\\ulnone\\plain end}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    struct Expected {
        std::string_view text;
        bool bold, italic, underline;
        double points;
        // Red is the low byte and blue the high one: \red255 gives 0x0000FF and \blue128 gives
        // 0x800000.
        std::uint32_t color;
        std::string_view font;
    };
    const Expected expected[] = {
        {"plain ", false, false, false, 12, 0, "Times New Roman"},
        {"bold ", true, false, false, 12, 0, "Times New Roman"},
        {"both", true, true, false, 12, 0, "Times New Roman"},
        {" ", false, false, false, 12, 0, "Times New Roman"},
        {"under", false, false, true, 12, 0, "Times New Roman"},
        {" ", false, false, false, 12, 0, "Times New Roman"},
        {"red", false, false, false, 8.5, 0x0000FF, "Arial"},
        {"blue ", false, false, false, 12, 0x800000, "Times New Roman"},
        {"end", false, false, false, 12, 0, "Times New Roman"},
    };
    const auto& runs = doc.paragraphs[0].runs;
    // Stops the test on a wrong count, because the loop indexes both lists with the same number.
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + " \"" + runs[i].text + "\"");
        const Expected& e = expected[i];
        EXPECT_EQ(runs[i].text, e.text);
        EXPECT_EQ(runs[i].format.bold, e.bold);
        EXPECT_EQ(runs[i].format.italic, e.italic);
        EXPECT_EQ(runs[i].format.underline, e.underline);
        EXPECT_EQ(runs[i].format.pointSize, e.points);
        EXPECT_EQ(runs[i].format.color, e.color);
        EXPECT_EQ(runs[i].format.fontName, e.font);
    }
}

TEST(RtfReader, TablesWithoutInnerGroupsAndUnknownIndexes) {
    // The entries stand directly in the tables without braces of their own. The blank before the
    // semicolon is not part of "Courier New", and "Arial" is ended by the closing brace alone. The
    // first semicolon of the colour table closes the empty entry 0, which makes green entry 1.
    const ui::RichDocument doc = readRtf(
        "{\\rtf1{\\fonttbl\\f0 Courier New ;\\f3 Arial}{\\colortbl;\\green255;}"
        "\\f3 a\\f0\\cf1 b\\f9\\cf7 c}");
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].format.fontName, "Arial");
    EXPECT_EQ(runs[1].format.fontName, "Courier New");
    EXPECT_EQ(runs[1].format.color, 0x00FF00u);
    // Font 9 and colour 7 are in neither table, so the run gets no name and colour 0 instead of
    // keeping Courier New and green from the run before.
    EXPECT_EQ(runs[2].format.fontName, "");
    EXPECT_EQ(runs[2].format.color, 0u);

    // A face name is at most 31 characters; longer ones are cut, so each run stays small.
    const std::string longName(40, 'n');
    const ui::RichDocument named = readRtf("{\\rtf1{\\fonttbl{\\f0 " + longName + ";}}x}");
    EXPECT_EQ(named.paragraphs[0].runs[0].format.fontName, longName.substr(0, 31));
}

TEST(RtfReader, RunsMergeWhenTheFormatComesBack) {
    // What counts is the format when text arrives, not the control words between: "{b}" and
    // "\b\b0" change nothing in the end, so "a", "b" and "c" share a run. A line break and a tab
    // are characters inside a run and do not end the paragraph.
    const ui::RichDocument doc = readRtf("{\\rtf1 a{b}\\b\\b0 c{\\b d}\\line\\tab e}");
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "abc");
    EXPECT_EQ(runs[1].text, "d");
    EXPECT_EQ(runs[2].text, "\n\te");
}

TEST(RtfReader, ParagraphsKeepTheirAlignment) {
    // A paragraph takes the alignment in force at its \par. The \par of "right" stands inside the
    // group, so \qr still holds there; \pard before "left" is what ends the centring.
    const ui::RichDocument doc =
        readRtf("{\\rtf1\\qc Title\\par\\pard left\\par{\\qr right\\par}\\qj}");
    ASSERT_EQ(doc.paragraphs.size(), 4u);
    EXPECT_EQ(doc.paragraphs[0].alignment, ui::Alignment::Center);
    EXPECT_EQ(doc.paragraphs[1].alignment, ui::Alignment::Left);
    EXPECT_EQ(doc.paragraphs[2].alignment, ui::Alignment::Right);
    // Three \par make four paragraphs; the last holds only \qj, which is no text and so creates no
    // run.
    EXPECT_TRUE(doc.paragraphs[3].runs.empty());
    EXPECT_EQ(doc.plainText(), "Title\nleft\nright\n");
}

TEST(RtfReader, DeepNestingIsReadPastBeyondTheLimit) {
    // Wraps the inner text in the given number of groups, all of them closed again.
    auto nested = [](int depth, std::string_view inner) {
        return std::string(depth, '{') + std::string(inner) + std::string(depth, '}');
    };
    // The document's own group counts as one level.
    EXPECT_EQ(plain("{\\rtf1 a" + nested(kMaxGroupDepth - 1, "\\b deep") + "b}"), "adeepb");
    // One level more than above: the innermost text is dropped, but its closing braces must still
    // be matched, or the "b" behind them would be lost too.
    EXPECT_EQ(plain("{\\rtf1 a" + nested(kMaxGroupDepth, "lost") + "b}"), "ab");
    // Far beyond the limit, and never closed.
    EXPECT_EQ(plain("{\\rtf1 a" + std::string(1'000'000, '{') + "x"), "a");
    // The \pict inside the part that is read past must not disturb the count of braces either, so
    // "b" is reached after 100,000 closed levels.
    const std::string balanced = "{\\rtf1 a" + nested(100'000, "x\\pict y") + "b}";
    EXPECT_EQ(plain(balanced), "ab");
}

// Every character as written, whatever its script; the plain text still counts one a character.
TEST(RtfReader, CharactersBeyondLatin1) {
    struct Row {
        const char* name;
        std::string_view rtf;
        std::string_view text;  // UTF-8
    };
    const Row rows[] = {
        {"Windows-1252 punctuation by hex", "{\\rtf1 \\'80 \\'93x\\'94\\'85\\'96\\'97\\'95}",
         "€ “x”…–—•"},
        {"raw Windows-1252 bytes", "{\\rtf1 \xE9\x85\x92}", "é…’"},
        {"a Windows-1252 byte that has no character", "{\\rtf1 \\'81}", "\uFFFD"},
        {"unicode", "{\\rtf1 \\u8364?\\u9839?\\u9837?\\u945?\\u21644?x}", "€♯♭α和x"},
        {"negative unicode", "{\\rtf1 \\u-3913?x}", "\uF0B7x"},
        {"a character beyond 16 bits in two halves", "{\\rtf1 \\u-10188?\\u-8930?x}",
         "\U0001D11Ex"},
        {"a lone half", "{\\rtf1 \\u-10179?x}", "\uFFFDx"},
        {"typographic marks",
         "{\\rtf1 \\lquote x\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet}", "‘x’“”—–•"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(written(row.rtf), row.text);
    }
    EXPECT_EQ(plain("{\\rtf1 \\'80 caf\\'e9 \\u21644?\\u-10188?\\u-8930?!}"),
              "\x1A caf\xE9 \x1A\x1A!");
}

TEST(RtfReader, TableCellsAndRowsAreSeparated) {
    // Cells as a word processor writes them without paragraph marks, and as paragraphs.
    EXPECT_EQ(plain("{\\rtf1 \\trowd\\cellx100\\cellx200 \\pard\\intbl Chord\\cell Notes\\cell\\row"
                    "\\trowd\\pard\\intbl C\\cell C E G\\cell\\row after}"),
              "Chord\tNotes\t\nC\tC E G\t\nafter");
    // Here each cell has already ended its own paragraph with \par, so \cell and \row add nothing;
    // a tab or an empty line would otherwise follow every cell.
    EXPECT_EQ(
        plain(
            "{\\rtf1 {\\trowd {{\\pard\\intbl Chord\\par}\\cell}{{\\pard\\intbl Notes\\par}\\cell}"
            "\\intbl\\row}after}"),
        "Chord\nNotes\nafter");
}

TEST(RtfReader, ListNumbersAreKept) {
    struct Row {
        const char* name;
        std::string_view rtf;
        std::string_view text;
    };
    // A number in \pntext is used as it stands, and \pn must not add a second one. Where the list
    // text is blank the reader counts by itself: \pnstart3 gives "(3)", the next item goes on to
    // "4." despite its \pnstart1, and the unnumbered paragraph "c" ends the list, so "d" starts at
    // 1. Letters go on after Z with AA, which makes 28 "AB". Changing from letters to roman
    // numbers begins at the new start, 14. At 2147483647, the largest 32-bit signed value,
    // counting on would overflow, so the number repeats.
    const Row rows[] = {
        {"numbers as the list text writes them",
         "{\\rtf1 \\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}one\\par"
         "\\pard{\\pntext 2.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}two\\par}",
         "1.\tone\n2.\ttwo\n"},
        {"numbers made where the list text is blank",
         "{\\rtf1 {\\listtext\\pard  \\tab}\\pard{\\*\\pn\\pnstart3\\pnlvlbody\\pndec{\\pntxtb (}"
         "{\\pntxta )}}a\\par{\\listtext\\pard  \\tab}\\pard{\\*\\pn\\pnstart1\\pnlvlbody\\pndec"
         "{\\pntxta .}}b\\par\\pard c\\par\\pard{\\*\\pn\\pnstart1\\pndec{\\pntxta .}}d}",
         "(3)\ta\n4.\tb\nc\n1.\td"},
        {"letters and roman numbers",
         "{\\rtf1 \\pard{\\*\\pn\\pnucltr\\pnstart28}x\\par\\pard{\\*\\pn\\pnlcrm\\pnstart14}y}",
         "AB\tx\nxiv\ty"},
        {"bullets", "{\\rtf1 \\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}dot\\par}", "\xB7\tdot\n"},
        {"a continued paragraph has no number", "{\\rtf1 \\pard{\\*\\pn\\pnlvlcont}more}", "more"},
        {"a list at the largest number stays there",
         "{\\rtf1 \\pard{\\*\\pn\\pndec\\pnstart2147483647}a\\par\\pard{\\*\\pn\\pndec}b}",
         "2147483647\ta\n2147483647\tb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plain(row.rtf), row.text);
    }
}

TEST(RtfReader, Windows1252HighBytes) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t c = fromWindows1252(static_cast<unsigned char>(byte));
        // Outside 0x80 to 0x9F, Windows-1252 and Latin-1 agree and the byte is its own code point.
        if (byte < 0x80 || byte > 0x9F)
            EXPECT_EQ(c, static_cast<char32_t>(byte));
        else
            EXPECT_GT(c, 0xFFu);  // none of them is a Latin-1 character
    }
    // The two ends of the range that differs, then a byte inside it that has no character and
    // gives the replacement character.
    EXPECT_EQ(fromWindows1252(0x80), U'€');
    EXPECT_EQ(fromWindows1252(0x9F), U'Ÿ');
    EXPECT_EQ(fromWindows1252(0x8D), U'\uFFFD');
}

}  // namespace
}  // namespace help
