// harmovel_geometry FORM [CONTROL [INDEX]]: where a window's client area or one of its controls
// lies by design, in pixels, so a test in a real window can click what a user would click.
// Prints "WIDTH HEIGHT" for a form, "LEFT TOP WIDTH HEIGHT" for a control.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "program/program.h"
#include "ui/recording_platform.h"
#include "ui/value.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: harmovel_geometry FORM [CONTROL [INDEX]]\n", stderr);
        return 2;
    }
    ui::RecordingPlatform platform(std::filesystem::temp_directory_path().string());
    program::Program p(platform);
    ui::Form& form = p.window(argv[1]);
    constexpr int k = ui::kTwipsPerPixel;
    if (argc == 2) {
        std::printf("%d %d\n", form.Width / k, form.Height / k);
        return 0;
    }
    const int index = argc > 3 ? std::atoi(argv[3]) : -1;
    const ui::Control* c = form.find(argv[2], index);
    if (c == nullptr) {
        std::fprintf(stderr, "harmovel_geometry: %s has no control %s\n", argv[1], argv[2]);
        return 1;
    }
    std::printf("%d %d %d %d\n", c->Left / k, c->Top / k, c->Width / k, c->Height / k);
    return 0;
}
