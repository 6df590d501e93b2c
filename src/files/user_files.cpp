/*
 * Lets the user pick a file to load or save and reports failures in a message box. Loading puts
 * the text in `filetext`, and its marker, not the file name, decides whether it is handled as
 * settings or as chord text. Saving chooses the content by `ftype`.
 */
#include "files/user_files.h"

#include <cerrno>
#include <cstring>

#include "files/data_file.h"
#include "files/file_error.h"
#include "files/settings_files.h"

namespace files {

namespace {

void fileErrorBox(ui::Platform& platform, const ui::FileError& e, const char* title) {
    platform.message(
        {fileError(e.number, e.description), ui::MessageIcon::None, ui::MessageButtons::Ok, title});
}

}  // namespace

void userload(forms::SharedState& s, ui::Platform& platform, const LoadTargets& to) {
    // A cancelled dialog leaves no name, which then reads as a missing file.
    s.lastfile = platform.openFile(openDialog(s)).value_or("");
    const std::optional<std::size_t> length = platform.fileLength(s.lastfile);
    // A chosen file whose length cannot be obtained ends here too, with the same message as a
    // cancelled dialog.
    if (!length) {
        platform.message({std::string(kLoadCancelled), ui::MessageIcon::None,
                          ui::MessageButtons::Ok, "Cancel Button Indication"});
        return;
    }
    // No file of ours is this large: refuse it rather than read it whole.
    if (tooLarge(*length)) {
        // The platform reported no failure here, so the error is made up by hand from EFBIG.
        fileErrorBox(platform, {EFBIG, std::strerror(EFBIG)}, "Open File, Load Error");
        return;
    }
    std::optional<std::string> text = platform.readFile(s.lastfile);
    if (!text) {
        fileErrorBox(platform, platform.lastFileError(), "Open File, Load Error");
        return;
    }
    // Must be set before the callbacks run: applySettingsFile takes its input from `filetext`.
    // Either callback may be absent, and then the text is only stored.
    s.filetext = std::move(*text);
    if (hasMarker(s.filetext)) {
        if (to.settings) to.settings();
    } else if (to.chordText) {
        to.chordText(s.filetext);
    }
}

void Saveas(const forms::MainForm& m, forms::SharedState& s, ui::Platform& platform, int ftype,
            std::string_view pagetext) {
    std::optional<std::string> path = platform.saveFile(saveDialog(s));
    // Cancelling leaves `lastfile` as it was, unlike in userload, which empties it.
    if (!path) return;
    s.lastfile = *path;
    if (platform.exists(s.lastfile) &&
        !ui::askYesNo(platform, "Overwrite existing file?", "Overwrite File Message"))
        return;
    std::string content;
    if (ftype == kChordTextFile) {
        // Returning before writeFile keeps an empty page from replacing an existing file.
        if (pagetext.empty()) {
            ui::showInfo(platform, std::string(kNoChordText));
            return;
        }
        content = std::string(pagetext) + std::string(kLineEnd);
    } else {
        // Not a pure read: building the text also compacts the instrument table and refreshes the
        // snapshot in `s`.
        content = settingsFileText(m, s, platform);
    }
    if (!platform.writeFile(s.lastfile, content))
        fileErrorBox(platform, platform.lastFileError(), "Print Routine, Run Error");
}

}  // namespace files
