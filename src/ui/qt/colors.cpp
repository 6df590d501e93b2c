/*
 * Converts colours byte by byte or, with the top bit set, through the application palette as it is
 * at the time of the call.
 */
#include "ui/qt/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace ui::qt {

namespace {

constexpr Color kSystemBit = 0x80000000;

}  // namespace

QColor toQColor(Color c) {
    if (c & kSystemBit) {
        const QPalette palette = QGuiApplication::palette();
        switch (c) {
            case kWindowBackground:
                return palette.color(QPalette::Base);
            case kButtonFace:
                return palette.color(QPalette::Button);
            case kHighlight:
                return palette.color(QPalette::Highlight);
            // Any other system colour is shown as the window background.
            default:
                return palette.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

Color fromQColor(const QColor& shown, Color model) {
    if (shown.rgb() == toQColor(model).rgb()) return model;
    return static_cast<Color>(shown.red()) | static_cast<Color>(shown.green()) << 8 |
           static_cast<Color>(shown.blue()) << 16;
}

}  // namespace ui::qt
