// The about box's procedures: its opening, which writes the program's version, and starting the
// platform's system-information tool.
#pragma once

#include <string>

#include "help/about_form.h"
#include "ui/platform.h"

namespace help {

// "Version " and the program's major, minor and revision numbers.
std::string versionText();
// Centres the box and writes the version label.
void Form_Load(AboutForm& f, const ui::ScreenSize& screen);
// Starts the first system-information tool found, or says there is none.
void StartSysInfo(ui::Platform& platform);

}  // namespace help
