/*
 * Each shorthand fills a Message with a fixed icon and button set and hands it to the port's modal
 * box; only askYesNo passes the answer back.
 */
#include "ui/platform.h"

namespace ui {

void showInfo(Platform& p, const std::string& text, const std::string& title) {
    p.message({text, MessageIcon::Information, MessageButtons::Ok, title});
}

void showCritical(Platform& p, const std::string& text, const std::string& title) {
    p.message({text, MessageIcon::Critical, MessageButtons::Ok, title});
}

bool askYesNo(Platform& p, const std::string& text, const std::string& title) {
    return p.message({text, MessageIcon::None, MessageButtons::YesNo, title});
}

}  // namespace ui
