#include "help/about.h"

#include <array>
#include <string>
#include <string_view>

#include "harmovel_version.h"

namespace help {

namespace {

// Looked up on PATH in this order, each started without arguments.
constexpr std::array<std::string_view, 3> kSystemInfoTools{"kinfocenter", "hardinfo2", "hardinfo"};

}  // namespace

std::string versionText() {
    return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

void Form_Load(AboutForm& f, const ui::ScreenSize& screen) {
    f.centre(screen.width, screen.height);
    f.lblVersion.Caption = versionText();
}

void StartSysInfo(ui::Platform& platform) {
    for (std::string_view tool : kSystemInfoTools)
        if (platform.startProgram(std::string(tool), {})) return;
    // OK, no icon, the program's title.
    platform.message({"System Information Is Unavailable At This Time",
                      ui::MessageIcon::None,
                      ui::MessageButtons::Ok,
                      {}});
}

}  // namespace help
