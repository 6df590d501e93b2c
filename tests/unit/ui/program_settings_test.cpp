/*
 * Checks how settings text is parsed, looked up, edited and written back. The first test parses
 * literal strings and asks each for one key. The second takes settings through an in-memory store,
 * from a missing file to a save and a reload.
 */
#include "ui/program_settings.h"

#include <gtest/gtest.h>

#include "ui/file_store.h"
#include "ui/recording_platform.h"

namespace {

// Whatever the file holds, what cannot be read falls back to the defaults.
TEST(ProgramSettings, ReadsWhatItCanAndDefaultsTheRest) {
    struct Row {
        const char* name;
        const char* text;
        const char* expected;  // [sound] output, "-" when the default applies
    } rows[] = {
        {"plain", "[sound]\noutput=jack\n", "jack"},
        {"crlf and blanks", "[ sound ]\r\n output = pulseaudio \r\n", "pulseaudio"},
        {"later line wins", "[sound]\noutput=alsa\noutput=sdl2\n", "sdl2"},
        {"other section", "[shapes]\noutput=alsa\n", "-"},
        {"before any section", "output=alsa\n[sound]\n", "-"},
        {"no equals sign", "[sound]\noutput alsa\n", "-"},
        {"binary junk", "\x01\xff[\x00]=\n", "-"},
        {"empty", "", "-"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ui::ProgramSettings::parse(row.text).value("sound", "output", "-"), row.expected);
    }
}

TEST(ProgramSettings, SavesBesideTheDataFileAndReadsBackTheSame) {
    ui::MemoryFiles files;
    ui::RecordingPlatform platform("/start");
    platform.useFiles(files);
    // Nothing has been saved yet, so the store is empty and the load must still give settings that
    // answer with the caller's default.
    EXPECT_EQ(ui::ProgramSettings::load(platform, "/start").value("shapes", "span", "4"), "4");

    ui::ProgramSettings settings;
    settings.setValue("sound", "soundfont", "/home/ana/Música/piano.sf2");
    settings.setValue("shapes", "span", "5");
    settings.setValue("shapes", "span", "6");
    settings.setValue("sound", "output", "a\nb");  // a value never breaks a line
    ASSERT_TRUE(settings.save(platform, "/start"));
    // Sections and keys keep the order in which they were first set: output joins soundfont
    // although shapes came between, and the second span replaces 5 instead of adding a line.
    EXPECT_EQ(platform.readFile("/start/harmovel.ini"),
              "[sound]\nsoundfont=/home/ana/Música/piano.sf2\noutput=ab\n\n[shapes]\nspan=6\n");

    const auto read = ui::ProgramSettings::load(platform, "/start");
    EXPECT_EQ(read.text(), settings.text());
}

}  // namespace
