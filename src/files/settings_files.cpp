#include "files/settings_files.h"

#include <cerrno>
#include <cstring>

#include "files/custom_editor.h"
#include "files/custom_file.h"
#include "files/data_file.h"
#include "files/file_error.h"
#include "strings/tunings.h"

namespace files {

namespace {

void loaderror(ui::Platform& platform, int number, std::string_view description) {
    ui::Message m{fileerror(number, description), ui::MessageIcon::None, ui::MessageButtons::Ok,
                  "Open File, Load Error"};
    platform.message(m);
}

}  // namespace

ui::FileDialog opendialog(const forms::SharedState& s) {
    return {"", {{"All Files (*.*)", "*.*"}, {"Text Files(*.txt)", "*.txt"}}, 1, s.startdir};
}

ui::FileDialog savedialog(const forms::SharedState& s) {
    return {"", {{"Text Files (*.txt)", "*.txt"}}, 0, s.startdir};
}

std::string settingsfiletext(const forms::MainForm& m, forms::SharedState& s,
                             ui::Platform& platform) {
    getoutstring(m, s, platform);
    return s.outtext + std::string(kLineEnd);
}

void applysettingsfile(CustomForm& editor, forms::MainForm& m, forms::SharedState& s,
                       ui::Platform& platform) {
    getinstring(m, s, platform);
    init(editor, s);
    editor.txtnum.setText("0");
    indexnew(editor, s);
    textread(editor, s);
    strings::presets(m, s);
    strings::gettuning(m, s, platform);
    s.customdirty = 1;
}

void savesettingsfile(const forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    const std::optional<std::string> path = platform.saveFile(savedialog(s));
    if (!path) return;
    s.lastfile = *path;
    if (platform.exists(*path) &&
        !ui::askYesNo(platform, "Overwrite existing file?", "Overwrite File Message"))
        return;
    if (!platform.writeFile(*path, settingsfiletext(m, s, platform))) {
        const ui::FileError e = platform.lastFileError();
        platform.message({fileerror(e.number, e.description), ui::MessageIcon::None,
                          ui::MessageButtons::Ok, "Print Routine, Run Error"});
    }
}

bool loadsettingsfile(CustomForm& editor, forms::MainForm& m, forms::SharedState& s,
                      ui::Platform& platform) {
    s.lastfile = platform.openFile(opendialog(s)).value_or("");
    const std::optional<std::size_t> length = platform.fileLength(s.lastfile);
    if (!length) {
        platform.message({"The Cancel button was pressed or the file was not found",
                          ui::MessageIcon::None, ui::MessageButtons::Ok,
                          "Cancel Button Indication"});
        return false;
    }
    // No file of ours is this large: refuse it rather than read it whole.
    if (tooLarge(*length)) {
        loaderror(platform, EFBIG, std::strerror(EFBIG));
        return false;
    }
    std::optional<std::string> text = platform.readFile(s.lastfile);
    if (!text) {
        const ui::FileError e = platform.lastFileError();
        loaderror(platform, e.number, e.description);
        return false;
    }
    s.filetext = std::move(*text);
    if (!hasmarker(s.filetext)) {
        s.pagetext = s.filetext;
        return false;
    }
    applysettingsfile(editor, m, s, platform);
    return true;
}

}  // namespace files
