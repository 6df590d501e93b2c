#include "files/settings_files.h"

#include "files/custom_editor.h"
#include "files/custom_file.h"
#include "files/data_file.h"
#include "strings/tunings.h"

namespace files {

ui::FileDialog openDialog(const forms::SharedState& s) {
    return {"", {{"All Files (*.*)", "*.*"}, {"Text Files(*.txt)", "*.txt"}}, 1, s.startdir};
}

ui::FileDialog saveDialog(const forms::SharedState& s) {
    return {"", {{"Text Files (*.txt)", "*.txt"}}, 0, s.startdir};
}

std::string settingsFileText(const forms::MainForm& m, forms::SharedState& s,
                             ui::Platform& platform) {
    getoutstring(m, s, platform);
    return s.outtext + std::string(kLineEnd);
}

void applySettingsFile(CustomForm& editor, forms::MainForm& m, forms::SharedState& s,
                       ui::Platform& platform) {
    // A file whose settings field cannot be read would empty the table, and the exit would then
    // write the empty table over the data file: such a file changes nothing.
    if (!parseInString(s.filetext).settingsstring) {
        ui::showInfo(platform, std::string(kParseFailure));
        return;
    }
    getinstring(m, s, platform);
    init(editor, s);
    editor.txtnum.setText("0");
    indexnew(editor, s);
    textread(editor, s);
    strings::presets(m, s);
    strings::gettuning(m, s, platform);
    s.customdirty = 1;
}

}  // namespace files
