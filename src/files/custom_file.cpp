/*
 * Carries the custom table and the program's settings between the shared state and one data file
 * in the start folder. Loading reads the text into filetext, and getinstring parses it, applies
 * the settings and then fills the table; saving encodes the live settings, builds outtext and
 * writes it. Settings travel as a pair, settingsfamily and settingsstring, and a second pair holds
 * the values at the start for comparison. dataFileRead records how the last load ended.
 */
#include "files/custom_file.h"

#include <cerrno>

#include "files/data_file.h"
#include "files/data_file_messages.h"
#include "files/settings_snapshot.h"
#include "strings/fretboard.h"
#include "strings/tunings.h"

namespace files {

std::string dataFilePath(const forms::SharedState& s) {
    return s.startdir + "/" + kDataFileName;
}

namespace {

SettingsValues liveSettings(const forms::MainForm& m, const forms::SharedState& s) {
    SettingsValues v;
    // A family text left half-typed would be written into the data file and read back as no
    // family at all: the file keeps the family in effect.
    v.family = strings::familyInEffect(m, s);
    // Any text other than exactly "Right Hand" counts as left-handed.
    v.leftHand = m.cboleft.text() != "Right Hand";
    v.charsperline = s.charsperline;
    v.chordspacing = s.chordspacing;
    v.fontsize = s.fontsize;
    v.onechordperline = s.onechordperline;
    v.showalternates = s.showalternates;
    v.topmargin = s.topmargin;
    v.leftmargin = s.leftmargin;
    v.spellmode = s.spellmode;
    v.showboth = s.showboth;
    v.autospell = s.autospell;
    return v;
}

void applyValues(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform,
                 const SettingsValues& v) {
    m.cbotype.setText(v.family);
    m.cboleft.setText(v.leftHand ? "Left Hand" : "Right Hand");
    s.charsperline = v.charsperline;
    s.chordspacing = v.chordspacing;
    s.fontsize = v.fontsize;
    s.onechordperline = v.onechordperline;
    s.showalternates = v.showalternates;
    s.topmargin = v.topmargin;
    s.leftmargin = v.leftmargin;
    s.spellmode = v.spellmode;
    s.showboth = v.showboth;
    s.autospell = v.autospell;
    // These come after the assignments so that they work from the new family, hand and spelling.
    strings::presets(m, s);
    strings::gettuning(m, s, platform);
    strings::dorightlefthand(m, s);
}

}  // namespace

// Every way out sets dataFileRead. When the file cannot be read or is too large, the table in
// memory stays untouched.
void loadcustom(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    using forms::DataFileRead;
    const std::string path = dataFilePath(s);
    s.lastfile = path;
    // What a save killed before its rename left behind.
    platform.removeTemporaries(path);
    auto unreadable = [&](DataFileRead read, const std::string& reason) {
        s.dataFileRead = read;
        s.dataFileError = reason;
        ui::showCritical(platform, unreadableMessage(reason));
    };
    const std::optional<std::size_t> length = platform.fileLength(path);
    if (!length) {
        const ui::FileError error = platform.lastFileError();
        // Both codes mean that no file stands at this path: the name is absent, or part of the
        // path is not a folder. Other errors, such as a denied permission, may hide an existing
        // file and so are reported as unreadable.
        if (error.number == ENOENT || error.number == ENOTDIR) {
            s.dataFileRead = DataFileRead::Missing;
            ui::showCritical(platform, std::string(kLoadFailure));
        } else {
            unreadable(DataFileRead::Unreadable, error.description);
        }
        return;
    }
    // The length is tested before reading, so an oversized file is never brought into memory.
    if (tooLarge(*length)) return unreadable(DataFileRead::TooLarge, std::string(kTooLargeReason));
    std::optional<std::string> text = platform.readFile(path);
    // Reading can still fail after the length was found, for instance when the file has gone in
    // the meantime.
    if (!text) return unreadable(DataFileRead::Unreadable, platform.lastFileError().description);
    s.filetext = std::move(*text);
    // An empty file holds nothing to lose: it is read whole, without a word, as before.
    if (s.filetext.empty()) {
        s.dataFileRead = DataFileRead::Whole;
        return;
    }
    s.dataFileRead = getinstring(m, s, platform);
    if (s.dataFileRead == DataFileRead::NotDataFile) ui::showInfo(platform, notDataFileMessage());
}

// A record that getoutstring reports as short brings up a message but does not stop the write. The
// result is that of the write alone, and customdirty is left to the caller.
bool savecustom(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    getoutstring(m, s, platform);
    const std::string path = dataFilePath(s);
    s.lastfile = path;
    return platform.writeFile(path, s.outtext + std::string(kLineEnd));
}

forms::DataFileRead getinstring(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    DataText d = parseInString(s.filetext);
    // Without the marker nothing has been changed yet: the table and settings in memory stay as
    // they were.
    if (!d.marker) return forms::DataFileRead::NotDataFile;
    // The settings are applied as soon as they are read, while the table is still empty.
    for (std::size_t i = 0; i < s.customnames.size(); ++i) {
        s.customnames[i].clear();
        s.customdata[i].clear();
    }
    s.settingsfamily = d.settingsfamily;
    // The family above is taken over even when the settings string is absent. d.settings is read
    // on the strength of settingsstring, so parseInString must fill both or neither.
    if (d.settingsstring) {
        s.settingsstring = *d.settingsstring;
        applyValues(m, s, platform, *d.settings);
    }
    s.customnames = std::move(d.names);
    s.customdata = std::move(d.data);
    if (d.failed) ui::showInfo(platform, std::string(kParseFailure));
    // A damaged file still delivers what could be parsed; the return value tells the caller that
    // the table may be incomplete.
    return d.whole ? forms::DataFileRead::Whole : forms::DataFileRead::Damaged;
}

void getoutstring(const forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    // Must come first: it renews the settings pair that is put into the text just below.
    settingsout(m, s);
    OutString out = buildOutString(s.customnames, s.customdata,
                                   SettingsSnapshot{s.settingsfamily, s.settingsstring});
    s.outtext = std::move(out.outtext);
    if (out.shortSlot) ui::showCritical(platform, lengthMessage(*out.shortSlot));
}

void settingsout(const forms::MainForm& m, forms::SharedState& s) {
    SettingsSnapshot snapshot = encodeSettings(liveSettings(m, s));
    s.settingsfamily = std::move(snapshot.settingsfamily);
    s.settingsstring = std::move(snapshot.settingsstring);
}

void settingsin(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    applyValues(m, s, platform, decodeSettings(s.settingsfamily, s.settingsstring));
}

// Kept apart from the pair written to the file, so a save does not move the point of comparison.
void rememberStartSettings(const forms::MainForm& m, forms::SharedState& s) {
    SettingsSnapshot snapshot = encodeSettings(liveSettings(m, s));
    s.startFamily = std::move(snapshot.settingsfamily);
    s.startSettings = std::move(snapshot.settingsstring);
}

bool settingsChangedSinceStart(const forms::MainForm& m, const forms::SharedState& s) {
    // Compares encoded values, not events: a setting changed and then changed back counts as
    // unchanged.
    return encodeSettings(liveSettings(m, s)) != SettingsSnapshot{s.startFamily, s.startSettings};
}

void checksave(const forms::MainForm& m, forms::SharedState& s) {
    SettingsSnapshot stored{s.settingsfamily, s.settingsstring};
    // Only ever raises customdirty; when the settings are the same, a flag already set by a table
    // edit stays set.
    if (refreshSnapshot(stored, liveSettings(m, s))) s.customdirty = 1;
    s.settingsfamily = std::move(stored.settingsfamily);
    s.settingsstring = std::move(stored.settingsstring);
}

}  // namespace files
