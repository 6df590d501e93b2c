// The sound menu and the MIDI input on the window models, with the recording ports: what a user
// hears and sees, without a sound card or a MIDI device.
#include "program/sound_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "program/program.h"
#include "ui/file_store.h"
#include "ui/recording_platform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SoundFixture : ::testing::Test {
    // The files in memory are put in place before start(), so the start already works on them and
    // not on a disk.
    SoundFixture() {
        platform.useFiles(files);
        p.start();
        platform.messages.clear();  // the missing data file
    }
    forms::MainForm& m() { return p.main(); }
    // Settles the program after the bytes, so that a test can read the readouts straight after the
    // call.
    void feed(const Bytes& bytes) {
        midi.feed(bytes);
        p.settle();
    }
    std::string chord() { return m().note[6].text() + " " + m().cordtyp1.text(); }
    // The keys of one recorded phrase, counted from 0. at() throws when fewer were played, which
    // fails the test instead of reading past the end.
    std::vector<int> keys(int phrase) {
        std::vector<int> k;
        for (const ui::SoundNote& n : sound.phrases.at(static_cast<std::size_t>(phrase)).notes)
            k.push_back(n.key);
        return k;
    }
    void click(int key) {
        m().key[key].click();
        p.settle();
    }

    // The order of these members matters: p is built from platform, sound and midi, so they must
    // be declared before it, to be constructed earlier and destroyed later.
    ui::MemoryFiles files;
    ui::RecordingPlatform platform{"/start"};
    ui::RecordingSound sound;
    ui::RecordingMidi midi;
    program::Program p{platform, sound, midi};
};

TEST_F(SoundFixture, PlaysTheReadoutsOnThePianoAndStrumsTheMarkedPlaces) {
    for (int k : {0, 4, 7}) click(k);
    m().mnuplaychord.click();
    m().mnuplayturn.click();
    m().mnustrum.click();
    ASSERT_EQ(sound.phrases.size(), 3u);
    EXPECT_EQ(keys(0), (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(sound.phrases[0].program, 0);
    // The third note of the phrase played in turn begins after two steps of 450 ms.
    EXPECT_EQ(sound.phrases[1].notes[2].onsetMs, 900);
    // Standard guitar, open window: the lowest mark on each string, low E string first.
    EXPECT_EQ(keys(2), (std::vector<int>{40, 48, 52, 55, 60, 64}));
    EXPECT_EQ(sound.phrases[2].program, 25);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SoundFixture, StrumFollowsTheCapoAndTheInstrument) {
    // The list holds its captions padded, so find needs the leading spaces.
    m().cbotype.setListIndex(m().cbotype.find("         BASS"));
    m().cbopreset.setListIndex(2);  // the 2nd fret
    for (int k : {0, 4, 7}) click(k);
    m().mnustrum.click();
    // E1 A1 D2 G2 within frets 2 to 6: G1 at 3, C2 at 3, E2 at 2, C3 at 5.
    EXPECT_EQ(keys(0), (std::vector<int>{31, 36, 40, 48}));
    EXPECT_EQ(sound.phrases[0].program, 32);
}

// With no notes entered the commands do nothing, and they give no message about it either.
TEST_F(SoundFixture, NothingToPlayPlaysNothing) {
    m().mnuplaychord.click();
    m().mnustrum.click();
    EXPECT_TRUE(sound.phrases.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SoundFixture, NoAudioIsToldOnceAndTheProgramGoesOn) {
    sound.result = ui::SoundResult::NoAudio;
    click(0);
    m().mnuplaychord.click();
    m().mnuplaychord.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    // Only the beginning of the message is compared, so the advice after it can be reworded
    // without touching this test.
    EXPECT_EQ(platform.messages[0].text.substr(0, 35), "No sound output was found on this s");
    EXPECT_EQ(platform.messages[0].icon, ui::MessageIcon::Information);
    // Naming goes on after the failure: G joins the C clicked before.
    click(7);
    EXPECT_EQ(m().note[1].text(), "G");
}

// The output the user picked is named, since the others might have worked.
TEST_F(SoundFixture, AnOutputChosenThatFailsIsNamed) {
    m().mnuoutputchoice[1].click();  // JACK
    sound.result = ui::SoundResult::NoAudio;
    click(0);
    m().mnuplaychord.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The sound output JACK chosen in Sound > Output could not be opened,\n"
              "so the chords cannot be heard.\nSound > Output offers the others.");
}

TEST_F(SoundFixture, AFailureIsToldAgainOnlyAfterSoundWasHeard) {
    click(0);
    // Returns the number of messages so far, not of this call alone, so the expected values below
    // only grow.
    const auto play = [&](ui::SoundResult result) {
        sound.result = result;
        m().mnuplaychord.click();
        return platform.messages.size();
    };
    EXPECT_EQ(play(ui::SoundResult::NoAudio), 1u);
    EXPECT_EQ(play(ui::SoundResult::NoAudio), 1u);  // tried again, not told again
    EXPECT_EQ(play(ui::SoundResult::Played), 1u);
    EXPECT_EQ(play(ui::SoundResult::NoAudio), 2u);  // heard once since: told again
    // Failed attempts are recorded as well: a failure already told does not stop the program from
    // trying the output again.
    EXPECT_EQ(sound.phrases.size(), 4u);
    // Choosing a SoundFont starts afresh too.
    platform.files = {std::optional<std::string>("my.sf3")};
    m().mnusoundfont.click();
    // Nothing was heard since the last failure, so it is the choice of a SoundFont alone that lets
    // this one be told.
    EXPECT_EQ(play(ui::SoundResult::NoSoundFont), 3u);
    EXPECT_EQ(platform.messages.back().text.substr(0, 32), "No General MIDI SoundFont was fo");
}

TEST_F(SoundFixture, TheOutputAndTheSoundFontChosenAreKeptForTheNextStart) {
    platform.files = {std::optional<std::string>("my.sf2")};
    m().mnusoundfont.click();
    // The chosen name is made absolute from the start-up directory before it is used and kept.
    EXPECT_EQ(sound.fonts, (std::vector<std::string>{"/start/my.sf2"}));
    m().mnuoutputchoice[1].click();
    EXPECT_EQ(sound.chosenOutput, "jack");
    EXPECT_EQ(files.read("/start/harmovel.ini"), "[sound]\nsoundfont=/start/my.sf2\noutput=jack\n");
    // These choices go to the settings file only and do not bring a data file into being.
    EXPECT_FALSE(files.read("/start/harmovel.txt").has_value());

    // A second program shares the platform, and with it the files, but has a sound port of its
    // own, so what arrives there can only come from what was kept.
    ui::RecordingSound later;
    ui::RecordingMidi laterMidi;
    program::Program next(platform, later, laterMidi);
    next.start();
    next.main().key[2].click();
    next.main().mnuplaychord.click();
    EXPECT_EQ(later.fonts, (std::vector<std::string>{"/start/my.sf2"}));
    EXPECT_EQ(later.chosenOutput, "jack");

    sound.fontLoads = false;
    // The path is the system's UTF-8; the message shows it in the program's own characters.
    platform.files = {std::optional<std::string>("Músic\u30a2.sf2")};
    m().mnusoundfont.click();
    EXPECT_EQ(platform.messages.back().text,
              "This file cannot be used as a SoundFont:\n/start/M\xfasic?.sf2");
    m().mnuoutputauto.click();
    EXPECT_EQ(sound.chosenOutput, "");
    // The refused file did not replace the one kept before, and the automatic choice is kept as an
    // output without a name.
    EXPECT_EQ(files.read("/start/harmovel.ini"), "[sound]\nsoundfont=/start/my.sf2\noutput=\n");
}

TEST_F(SoundFixture, ASoundFontKeptByAnEarlierVersionIsStillUsed) {
    // The file appears only after the fixture's start and is still used, so it is read no earlier
    // than the first chord played. Its line ending must not become part of the path.
    files.files["/start/harmovel-sound.txt"] = "/usr/share/sounds/sf2/Old.sf2\r\n";
    click(0);
    m().mnuplaychord.click();
    EXPECT_EQ(sound.fonts, (std::vector<std::string>{"/usr/share/sounds/sf2/Old.sf2"}));
}

TEST_F(SoundFixture, TheOutputMenuShowsTheOneInUseAndTheOneChosen) {
    // Opens the menu as a user would and reads the caption afterwards, so each check sees the
    // state at that moment.
    const auto open = [&] {
        m().mnuoutput.click();
        return m().mnuoutputinuse.Caption;
    };
    EXPECT_EQ(m().mnuoutputchoice[0].Caption, "PulseAudio");
    EXPECT_EQ(m().mnuoutputchoice[3].Caption, "SDL2");
    EXPECT_EQ(open(), "In use: none yet");
    EXPECT_TRUE(m().mnuoutputauto.Checked);
    click(0);
    sound.result = ui::SoundResult::NoAudio;
    m().mnuplaychord.click();
    // A failed attempt reads differently from no attempt at all, which is "none yet".
    EXPECT_EQ(open(), "In use: none, no output opened");
    sound.result = ui::SoundResult::Played;
    sound.inUse = "jack";
    m().mnuplaychord.click();
    EXPECT_EQ(open(), "In use: JACK");
    m().mnuoutputchoice[2].click();
    // The choices exclude one another: picking one output takes the mark from the automatic entry.
    EXPECT_FALSE(m().mnuoutputauto.Checked);
    EXPECT_TRUE(m().mnuoutputchoice[2].Checked);
    EXPECT_FALSE(m().mnuoutputchoice[1].Checked);
}

TEST_F(SoundFixture, TheMidiListShowsThePortsOrThatThereIsNone) {
    // The position in this list is the index of the menu entry, and entries beyond its end stay
    // hidden.
    midi.portNames = std::vector<std::string>{"Keystation 49:0", "Through:0"};
    m().mnumidi.click();
    EXPECT_TRUE(m().mnumidioff.Visible && m().mnumidioff.Checked);
    EXPECT_TRUE(m().mnumidivirtual.Visible);
    EXPECT_EQ(m().mnumidiport[0].Caption, "Keystation 49:0");
    EXPECT_TRUE(m().mnumidiport[1].Visible);
    EXPECT_FALSE(m().mnumidiport[2].Visible);
    EXPECT_FALSE(m().mnumidinone.Visible);

    m().mnumidiport[1].click();
    EXPECT_EQ(midi.opened, "Through:0");
    EXPECT_TRUE(m().mnumidiport[1].Checked);
    EXPECT_FALSE(m().mnumidioff.Checked);
    m().mnumidivirtual.click();
    EXPECT_EQ(midi.opened, "virtual harmovel");
    EXPECT_TRUE(m().mnumidivirtual.Checked);
    EXPECT_FALSE(m().mnumidiport[1].Checked);
    m().mnumidioff.click();
    EXPECT_EQ(midi.opened, "");
    EXPECT_TRUE(m().mnumidioff.Checked);

    // Without a list there is nothing to switch off or connect to, so a disabled line of text
    // takes the place of the other entries.
    midi.portNames = std::nullopt;
    m().mnumidi.click();
    EXPECT_TRUE(m().mnumidinone.Visible);
    EXPECT_FALSE(m().mnumidinone.Enabled);
    EXPECT_EQ(m().mnumidinone.Caption, "No MIDI input found");
    EXPECT_FALSE(m().mnumidioff.Visible);
    EXPECT_FALSE(m().mnumidivirtual.Visible);
    EXPECT_FALSE(m().mnumidiport[0].Visible);
}

TEST_F(SoundFixture, APortThatGoesAwayIsClosedAndCanBeChosenAgainWhenBack) {
    midi.portNames = std::vector<std::string>{"JACK: keys:out", "ALSA: Through:0"};
    m().mnumidi.click();
    m().mnumidiport[0].click();
    // 0x90 is a note-on, followed by the key (60, middle C) and the velocity.
    feed({0x90, 60, 100});
    EXPECT_EQ(m().note[0].text(), "C");

    midi.portNames = std::vector<std::string>{"ALSA: Through:0"};  // the keyboard unplugged
    // Opening the menu is what notices the loss: it reads the list anew, closes the input and
    // moves the mark to off.
    m().mnumidi.click();
    EXPECT_TRUE(m().mnumidigone.Visible);
    EXPECT_FALSE(m().mnumidigone.Enabled);
    EXPECT_EQ(m().mnumidigone.Caption, "Disconnected: JACK: keys:out");
    EXPECT_TRUE(m().mnumidioff.Checked);
    EXPECT_EQ(midi.opened, "");
    EXPECT_EQ(m().mnumidiport[0].Caption, "ALSA: Through:0");

    midi.portNames = std::vector<std::string>{"ALSA: Through:0", "JACK: keys:out"};  // back
    m().mnumidi.click();
    // The return of the port alone does not reconnect it or clear the notice. The user has to
    // choose it, now at index 1 because the order has changed.
    EXPECT_TRUE(m().mnumidigone.Visible);
    m().mnumidiport[1].click();
    EXPECT_EQ(midi.opened, "JACK: keys:out");
    EXPECT_TRUE(m().mnumidiport[1].Checked);
    m().mnumidi.click();
    EXPECT_FALSE(m().mnumidigone.Visible);
    // No note-off for the C arrived before the port went away, so the keys held then must be
    // forgotten on closing, or C would still be shown.
    feed({0x90, 64, 100});  // a new stream: only E is held
    EXPECT_EQ(m().note[0].text(), "E");

    // The virtual port goes with the last MIDI system.
    m().mnumidivirtual.click();
    midi.portNames = std::nullopt;
    m().mnumidi.click();
    EXPECT_EQ(m().mnumidigone.Caption, "Disconnected: Virtual Port \"harmovel\"");
    EXPECT_TRUE(m().mnumidinone.Visible);
    EXPECT_EQ(midi.opened, "");
}

TEST_F(SoundFixture, HeldKeysAreNamedAsTheyChange) {
    m().mnumidivirtual.click();
    feed({0x90, 67, 100});
    EXPECT_EQ(m().note[0].text(), "G");
    // A single note has no chord name, so the readout holds a space.
    EXPECT_EQ(m().cordtyp1.text(), " ");
    feed({0x90, 64, 100, 0x90, 72, 100});  // E4 and C5 with G4: a C major chord
    EXPECT_EQ(chord(), "C major");
    EXPECT_EQ(m().key[4].BackColor, 0x808080u);
    EXPECT_EQ(m().Text1[6 * 1 + 1].BackColor, 0x808080u);  // C on the B string
    // Letting go keeps the chord; the next key starts a new one.
    feed({0x80, 64, 0});
    // A note-on with velocity 0 is a release. 0xF8 is a timing clock message and must not disturb
    // the notes.
    feed({0x90, 72, 0, 0xF8});
    feed({0x80, 67, 0});
    EXPECT_EQ(chord(), "C major");
    feed({0x90, 62, 100});
    EXPECT_EQ(m().note[0].text(), "D");
    EXPECT_EQ(m().note[1].text(), " ");
    // The mark of the earlier C is taken away when the new chord begins.
    EXPECT_EQ(m().key[0].BackColor, 0xFFFFFFu);
}

TEST_F(SoundFixture, TheSustainPedalHoldsTheChord) {
    m().mnumidivirtual.click();
    // Controller 64 is the sustain pedal, and 127 presses it. The three notes share one status
    // byte 0x90, as MIDI's running status allows.
    feed({0xB0, 64, 127, 0x90, 57, 90, 60, 90, 64, 90});
    feed({0x80, 57, 0, 0x80, 60, 0, 0x80, 64, 0});
    EXPECT_EQ(chord(), "A minor");
    feed({0x90, 65, 90});  // the pedal still holds A C E: F joins them
    EXPECT_EQ(m().note[3].text(), "A");
    EXPECT_EQ(m().note[0].text(), "C");
    feed({0xB0, 64, 0});  // lifted: only F is held, and the chord stays shown
    EXPECT_EQ(m().note[3].text(), "A");
    // The first key after a release starts a new chord from all that is held, so F comes along
    // while A, C and E are dropped.
    feed({0x90, 67, 90});
    EXPECT_EQ(m().note[0].text(), "F");
    EXPECT_EQ(m().note[1].text(), "G");
    EXPECT_EQ(m().note[2].text(), " ");
}

TEST_F(SoundFixture, ClosedInputDeliversNothing) {
    // No port was chosen, so these notes must not reach the window.
    feed({0x90, 60, 100, 0x90, 64, 100});
    EXPECT_TRUE(m().note[0].text().empty());
}

}  // namespace
