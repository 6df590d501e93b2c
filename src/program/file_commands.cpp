/*
 * Joins the file procedures to the windows that a load or a save touches. A load hands
 * files::userload two callbacks, one for settings and one for chord text, so the file code needs
 * no knowledge of those windows.
 */
#include "program/file_commands.h"

#include "calc/spelling.h"
#include "files/settings_files.h"
#include "files/user_files.h"
#include "print/composer.h"
#include "program/print_events.h"
#include "program/program.h"

namespace program {

void userload(Program& p) {
    files::LoadTargets to;
    to.settings = [&p] {
        files::applySettingsFile(p.window<files::CustomForm>(), p.main(), p.state, p.platform);
        // The buttons and menus follow the flags the file brought.
        calc::doflatsetup(p.main(), p.state);
    };
    to.chordText = [&p](const std::string& text) {
        print::PrintContext ctx = printContext(p);
        print::loadChordText(ctx, text);
    };
    files::userload(p.state, p.platform, to);
}

void saveSettings(Program& p) {
    files::Saveas(p.main(), p.state, p.platform, files::kSettingsFile, {});
}

// The page is read from the composer, which is created first if it does not exist.
void saveChordText(Program& p) {
    files::Saveas(p.main(), p.state, p.platform, files::kChordTextFile,
                  p.window<print::ComposerForm>().rtbprint.text());
}

}  // namespace program
