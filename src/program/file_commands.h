// The file commands of the menus: loading a file chosen by the user, which may hold settings
// (for the data file's encodings and the custom editor) or a chord page (for the composer), and
// saving the settings or the page.
#pragma once

namespace program {

class Program;

void userload(Program& p);
void saveSettings(Program& p);
void saveChordText(Program& p);

}  // namespace program
