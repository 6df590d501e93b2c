#include "files/user_files.h"

namespace files {

namespace {

std::string errortext(const ui::FileError& e) {
    return "error # " + std::to_string(e.number) + ", " + e.description;
}

}  // namespace

bool issettingstext(std::string_view text) {
    return text.size() >= 9 && (text.starts_with("Harmovel:") || text.starts_with("harmovel:"));
}

void userload(forms::SharedState& s, ui::Platform& platform, const LoadTargets& to) {
    ui::FileDialog dialog;
    dialog.filters = {{"All Files (*.*)", "*.*"}, {"Text Files(*.txt)", "*.txt"}};
    dialog.selectedFilter = 1;
    // A cancelled dialog leaves no name, which then reads as a missing file.
    s.lastfile = platform.openFile(dialog).value_or("");
    if (s.lastfile.empty() || !platform.exists(s.lastfile)) {
        platform.message({std::string(kLoadCancelled), ui::MessageIcon::None,
                          ui::MessageButtons::Ok, "Cancel Button Indication"});
        return;
    }
    std::optional<std::string> text = platform.readFile(s.lastfile);
    if (!text) {
        platform.message({errortext(platform.lastFileError()), ui::MessageIcon::None,
                          ui::MessageButtons::Ok, "Open File, Load Error"});
        return;
    }
    s.filetext = std::move(*text);
    if (issettingstext(s.filetext)) {
        if (to.settings) to.settings();
    } else if (to.chordtext) {
        to.chordtext(s.filetext);
    }
}

std::optional<std::string> settingsfiletext(forms::SharedState&) {
    return std::nullopt;
}

void Saveas(forms::SharedState& s, ui::Platform& platform, int ftype, std::string_view pagetext) {
    ui::FileDialog dialog;
    dialog.filters = {{"Text Files (*.txt)", "*.txt"}};
    dialog.selectedFilter = 0;
    std::optional<std::string> path = platform.saveFile(dialog);
    if (!path) return;
    s.lastfile = *path;
    if (platform.exists(s.lastfile) &&
        !ui::askYesNo(platform, "Overwrite existing file?", "Overwrite File Message"))
        return;
    std::string content;
    if (ftype == kChordTextFile) {
        if (pagetext.empty()) {
            ui::showInfo(platform, std::string(kNoChordText));
            return;
        }
        content = pagetext;
    } else {
        std::optional<std::string> settings = settingsfiletext(s);
        if (!settings) return;
        content = std::move(*settings);
    }
    content += "\r\n";
    if (!platform.writeFile(s.lastfile, content)) {
        platform.message({errortext(platform.lastFileError()), ui::MessageIcon::None,
                          ui::MessageButtons::Ok, "Print Routine, Run Error"});
    }
}

}  // namespace files
