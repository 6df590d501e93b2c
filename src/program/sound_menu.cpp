/*
 * Plays the chord shown, chooses the audio output and SoundFont, and picks the MIDI input, with
 * the lasting state in p.sound. The play commands gather keys and pass through play, which applies
 * the stored settings on first use and decides whether a failure is told. On the MIDI side,
 * mnumidi_Click refreshes the port list, and the other handlers open or close an input and move
 * the check mark. A port index is valid against the list of the last refresh. At most one input is
 * recorded as open, a system port by name or the virtual port by a flag.
 */
#include "program/sound_menu.h"

#include <algorithm>
#include <string>

#include "program/midi_entry.h"
#include "program/program.h"
#include "sound/audio_outputs.h"
#include "sound/instrument_sound.h"
#include "sound/phrases.h"
#include "sound/sound_reading.h"
#include "theory/latin1.h"
#include "ui/program_settings.h"

namespace program {

namespace {

// The same name is written out in the texts of mnumidi_Click and mnumidivirtual_Click, so a change
// here has to be made there too.
constexpr std::string_view kVirtualPort = "harmovel";

// The SoundFont as earlier versions kept it, on the first line of a file of its own.
std::string oldSoundFont(const Program& p) {
    const std::optional<std::string> text =
        p.platform.readFile(p.state.startdir + "/" + std::string(kSoundFontFile));
    // Without a line break find_first_of gives npos and the whole text is taken; without the file
    // the result is empty, which readSoundSettings takes as no SoundFont.
    return text ? text->substr(0, text->find_first_of("\r\n")) : std::string();
}

// The chosen output and SoundFont are read once, before the first phrase or the output menu; a
// SoundFont that no longer loads leaves the port to its standard places.
void readSoundSettings(Program& p) {
    SoundSession& session = p.sound;
    if (session.settingsRead) return;
    // Set before anything is applied, so a SoundFont that fails to load is not tried again at each
    // phrase.
    session.settingsRead = true;
    const ui::ProgramSettings settings = ui::ProgramSettings::load(p.platform, p.state.startdir);
    session.chosenOutput = settings.value(kSoundSection, "output");
    if (!session.chosenOutput.empty()) session.sound.chooseOutput(session.chosenOutput);
    std::string font = settings.value(kSoundSection, "soundfont");
    // The old file counts just while the settings name no SoundFont, so a choice kept by
    // mnusoundfont_Click takes its place.
    if (font.empty()) font = oldSoundFont(p);
    if (!font.empty()) session.sound.useSoundFont(font);
}

// Keeps one sound setting for the next start; false when it could not be written.
bool keepSetting(Program& p, const char* key, const std::string& value) {
    ui::ProgramSettings settings = ui::ProgramSettings::load(p.platform, p.state.startdir);
    settings.setValue(kSoundSection, key, value);
    return settings.save(p.platform, p.state.startdir);
}

void play(Program& p, const std::vector<int>& keys, int program, sound::PlayMode mode) {
    // No keys is no failure: neither the notices nor noOutput change.
    if (keys.empty()) return;
    readSoundSettings(p);
    const ui::SoundResult result = p.sound.sound.play(sound::phrase(keys, program, mode));
    // Lets mnuoutput_Click tell an output that failed from one not tried yet.
    p.sound.noOutput = result == ui::SoundResult::NoAudio;
    // Each phrase tries the output again; the notice comes back only once sound was heard.
    if (result == ui::SoundResult::Played) p.sound.failureShown = false;
    // Three failures in a row give one notice; a phrase that plays resets the flag, and the next
    // failure is told again.
    if (result == ui::SoundResult::Played || p.sound.failureShown) return;
    p.sound.failureShown = true;
    if (result == ui::SoundResult::NoAudio && !p.sound.chosenOutput.empty())
        ui::showInfo(p.platform, "The sound output " +
                                     std::string(sound::outputCaption(p.sound.chosenOutput)) +
                                     " chosen in Sound > Output could not be opened,\n"
                                     "so the chords cannot be heard.\n"
                                     "Sound > Output offers the others.");
    else if (result == ui::SoundResult::NoAudio)
        ui::showInfo(p.platform,
                     "No sound output was found on this system,\n"
                     "so the chords cannot be heard.\n"
                     "Everything else works as before.");
    else
        ui::showInfo(p.platform,
                     "No General MIDI SoundFont was found,\n"
                     "so the chords cannot be heard.\n"
                     "Install one (timgm6mb-soundfont) or choose a .sf2 file\n"
                     "with Sound, Choose SoundFont...");
}

// Marks the entry of the input that is open now.
void checkMidi(forms::MainForm& m, const std::string& open, bool virtualOpen) {
    // Off is marked when neither kind of input is open, which is also how a failed open ends up.
    m.mnumidioff.Checked = open.empty() && !virtualOpen;
    m.mnumidivirtual.Checked = virtualOpen;
    for (int i = 0; i < forms::MainForm::kMidiPortSlots; ++i)
        m.mnumidiport[i].Checked = !virtualOpen && !open.empty() && m.mnumidiport[i].Visible &&
                                   m.mnumidiport[i].Caption == open;
}

// The input opened anew starts a new stream: nothing is held yet.
void restartStream(SoundSession& session) {
    // A key held on the old input could stay down after the change, since its release would go to
    // that input and not to the new one.
    session.stream = {};
    session.held = {};
}

// Closes the MIDI input in use, whichever it was, and starts the held keys afresh.
void closeInput(SoundSession& session) {
    // gonePort is left alone here: mnumidi_Click sets it just before this call, and
    // mnumidioff_Click clears it itself.
    session.midi.close();
    session.openPort.clear();
    session.virtualOpen = false;
    restartStream(session);
}

}  // namespace

void mnuplaychord_Click(Program& p) {
    play(p, sound::readoutKeys(p.main()), sound::kPianoProgram, sound::PlayMode::Chord);
}

void mnuplayturn_Click(Program& p) {
    play(p, sound::readoutKeys(p.main()), sound::kPianoProgram, sound::PlayMode::InTurn);
}

void mnustrum_Click(Program& p) {
    forms::MainForm& m = p.main();
    play(p, sound::strumKeys(m, p.state), sound::strumProgram(m), sound::PlayMode::Strum);
}

void playShape(Program& p, const std::vector<int>& keys) {
    play(p, keys, sound::strumProgram(p.main()), sound::PlayMode::Strum);
}

void mnumidi_Click(Program& p) {
    forms::MainForm& m = p.main();
    SoundSession& session = p.sound;
    const std::optional<std::vector<std::string>> names = session.midi.ports();
    // No value means there is no MIDI system; an empty list means a system without ports, where
    // Off and the virtual port are still offered.
    const bool system = names.has_value();
    session.portNames = names.value_or(std::vector<std::string>{});
    // An open port no longer listed was unplugged or its server stopped: it is closed, and the
    // list says so until another input is chosen; listed again, it can be chosen again.
    const bool portGone =
        !session.openPort.empty() && std::find(session.portNames.begin(), session.portNames.end(),
                                               session.openPort) == session.portNames.end();
    const bool virtualGone = session.virtualOpen && !system;
    if (portGone || virtualGone) {
        // Copied before closeInput, which clears openPort.
        session.gonePort = portGone ? session.openPort : "Virtual Port \"harmovel\"";
        closeInput(session);
    }
    m.mnumidigone.Visible = !session.gonePort.empty();
    m.mnumidigone.Caption = "Disconnected: " + session.gonePort;
    m.mnumidinone.Visible = !system;
    m.mnumidioff.Visible = system;
    m.mnumidivirtual.Visible = system;
    // With 2 ports, slots 0 and 1 show their names and the rest are hidden and emptied; ports
    // beyond kMidiPortSlots are not listed.
    for (int i = 0; i < forms::MainForm::kMidiPortSlots; ++i) {
        ui::MenuItem& slot = m.mnumidiport[i];
        const bool used = i < static_cast<int>(session.portNames.size());
        slot.Visible = used;
        slot.Caption = used ? session.portNames[static_cast<std::size_t>(i)] : std::string();
    }
    // Comes last because the marks are set by comparing the captions just filled.
    checkMidi(m, session.openPort, session.virtualOpen);
}

void mnumidioff_Click(Program& p) {
    p.sound.gonePort.clear();
    closeInput(p.sound);
    checkMidi(p.main(), {}, false);
}

void mnumidivirtual_Click(Program& p) {
    SoundSession& session = p.sound;
    // Cleared before the port opens, so bytes that arrive at once are not thrown away by the
    // reset.
    restartStream(session);
    session.gonePort.clear();
    session.openPort.clear();
    session.virtualOpen = session.midi.openVirtual(std::string(kVirtualPort));
    if (!session.virtualOpen)
        ui::showCritical(p.platform, "The virtual MIDI input \"harmovel\" could not be made.");
    checkMidi(p.main(), {}, session.virtualOpen);
}

void mnumidiport_Click(Program& p, int index) {
    SoundSession& session = p.sound;
    if (index < 0 || index >= static_cast<int>(session.portNames.size())) return;
    const std::string name = session.portNames[static_cast<std::size_t>(index)];
    restartStream(session);
    session.gonePort.clear();
    session.virtualOpen = false;
    // From here on the name stands for the port, since its index may shift; mnumidi_Click looks
    // for the name in the next list.
    session.openPort = session.midi.open(index) ? name : std::string();
    if (session.openPort.empty())
        ui::showCritical(p.platform, "The MIDI input could not be opened:\n" + name);
    checkMidi(p.main(), session.openPort, false);
}

void mnusoundfont_Click(Program& p) {
    ui::FileDialog d;
    d.title = "Choose SoundFont";
    d.filters = {{"SoundFont Files (*.sf2 *.sf3)", "*.sf2;*.sf3"}, {"All Files (*.*)", "*.*"}};
    d.initialDirectory = "/usr/share/sounds/sf2";
    const std::optional<std::string> path = p.platform.openFile(d);
    if (!path) return;
    // Without this, stored settings read at the first phrase could put the old SoundFont over the
    // one chosen now.
    readSoundSettings(p);
    if (!p.sound.sound.useSoundFont(*path)) {
        ui::showCritical(p.platform, "This file cannot be used as a SoundFont:\n" +
                                         theory::pathForDisplay(*path));
        return;
    }
    p.sound.failureShown = false;
    if (!keepSetting(p, "soundfont", *path))
        ui::showCritical(p.platform, "The SoundFont chosen could not be kept for the next start.");
}

void mnuoutput_Click(Program& p) {
    forms::MainForm& m = p.main();
    readSoundSettings(p);
    const std::string inUse = p.sound.sound.outputInUse();
    m.mnuoutputinuse.Caption = !inUse.empty()
                                   ? "In use: " + std::string(sound::outputCaption(inUse))
                               : p.sound.noOutput ? "In use: none, no output opened"
                                                  : "In use: none yet";
    m.mnuoutputauto.Checked = p.sound.chosenOutput.empty();
    for (int i = 0; i < forms::MainForm::kOutputSlots; ++i)
        m.mnuoutputchoice[i].Checked =
            sound::kAudioOutputs[static_cast<std::size_t>(i)].id == p.sound.chosenOutput;
}

void mnuoutputchoice_Click(Program& p, int index) {
    readSoundSettings(p);
    const std::string output =
        index < 0 ? std::string()
                  : std::string(sound::kAudioOutputs[static_cast<std::size_t>(index)].id);
    // Empty is the stored form of Automatic: readSoundSettings then passes no output on at the
    // next start.
    p.sound.chosenOutput = output;
    p.sound.sound.chooseOutput(output);
    // Another output may fail for its own reason: the user is told of that one too.
    p.sound.failureShown = false;
    // Refreshes the marks before saving, so the menu shows the choice also when it cannot be kept.
    mnuoutput_Click(p);
    if (!keepSetting(p, "output", output))
        ui::showCritical(p.platform, "The output chosen could not be kept for the next start.");
}

void wireSoundMenu(Program& p, forms::MainForm& m) {
    m.mnuplaychord.onClick = [&p] { mnuplaychord_Click(p); };
    m.mnuplayturn.onClick = [&p] { mnuplayturn_Click(p); };
    m.mnustrum.onClick = [&p] { mnustrum_Click(p); };
    m.mnumidi.onClick = [&p] { mnumidi_Click(p); };
    m.mnumidioff.onClick = [&p] { mnumidioff_Click(p); };
    m.mnumidivirtual.onClick = [&p] { mnumidivirtual_Click(p); };
    for (int i = 0; i < forms::MainForm::kMidiPortSlots; ++i)
        m.mnumidiport[i].onClick = [&p, i] { mnumidiport_Click(p, i); };
    m.mnusoundfont.onClick = [&p] { mnusoundfont_Click(p); };
    // Both this menu and mnuoutput_Click index kAudioOutputs by slot, so the counts must agree at
    // compile time.
    static_assert(forms::MainForm::kOutputSlots == sound::kAudioOutputs.size());
    m.mnuoutput.onClick = [&p] { mnuoutput_Click(p); };
    m.mnuoutputauto.onClick = [&p] { mnuoutputchoice_Click(p, -1); };
    for (int i = 0; i < forms::MainForm::kOutputSlots; ++i) {
        m.mnuoutputchoice[i].Caption =
            std::string(sound::kAudioOutputs[static_cast<std::size_t>(i)].caption);
        m.mnuoutputchoice[i].onClick = [&p, i] { mnuoutputchoice_Click(p, i); };
    }
    // Bound once for the port object, not for each input opened; p has to live as long as bytes
    // can arrive.
    p.sound.midi.onBytes = [&p](std::span<const std::uint8_t> bytes) { midiBytes(p, bytes); };
}

}  // namespace program
