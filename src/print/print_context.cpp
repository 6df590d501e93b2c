#include "print/print_context.h"

namespace print {

int boxNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    const bool negative = text[i] == '-';
    if (negative || text[i] == '+') ++i;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // A number too long for any of the program's fields reads as the largest one.
        if (value > 99'999'999) break;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

void showCentred(ui::Form& f, ui::Platform& platform) {
    const ui::ScreenSize screen = platform.screen();
    f.centre(screen.width, screen.height);
    f.Visible = true;
}

}  // namespace print
