#include "ui/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

namespace ui::qt {

namespace {

// The database lists a family that several foundries make as "Name [foundry]"; hasFamily takes
// the plain name as well.
bool installed(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

// The design sizes are for a narrow bitmap sans; the sans fonts here run wider, so they are set
// a little smaller to keep the captions inside their buttons.
constexpr double kSansScale = 0.85;
constexpr double kMinimumPointSize = 5.0;

}  // namespace

QFont fixedFont(int pointSize) {
    QFont f(installed("Courier New") ? QStringLiteral("Courier New")
                                     : QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(pointSize);
    return f;
}

QFont fontFor(const FontProps& props) {
    const QString family = QString::fromLatin1(props.FontName.get());
    QFont f;
    if (family == "Courier New") {
        f = fixedFont(props.FontSize);
    } else if (family == "Script") {
        // The logo's handwriting face: an italic serif. A family named outright, since resolving
        // the "serif" alias asks fontconfig for its whole fallback list first.
        f = QFont(installed("DejaVu Serif") ? QStringLiteral("DejaVu Serif")
                                            : QStringLiteral("serif"));
        f.setStyleHint(QFont::Serif);
        f.setItalic(true);
        f.setPointSizeF(props.FontSize);
    } else if (family == "MS Sans Serif" || !installed(family)) {
        f = QApplication::font();
        f.setPointSizeF(props.FontSize * kSansScale);
    } else {
        f = QFont(family);
        f.setPointSizeF(props.FontSize);
    }
    f.setBold(props.FontBold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void useUnhintedFonts() {
    // The light hinting that fontconfig asks for runs FreeType's auto-hinter over every glyph of
    // each face, a twentieth of the start-up's work, for a difference the eye hardly sees at the
    // window's sizes. Light hinting keeps the unhinted advances, so every caption keeps its width.
    QFont f = QApplication::font();
    f.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(f);
}

QFont fitted(QFont font, const QString& text, QSize box, bool wrap) {
    // Most captions fit on one line: measuring that is far cheaper than laying out the wrap.
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() &&
        !text.contains('\n'))
        return font;
    const int flags = Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0);
    while (font.pointSizeF() > kMinimumPointSize) {
        const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(), box), flags, text);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

bool sameFont(const FontProps& a, const FontProps& b) {
    return a.FontName == b.FontName && a.FontSize == b.FontSize && a.FontBold == b.FontBold;
}

void FontFollower::apply(QWidget* widget, const FontProps& props) {
    if (last_ ? sameFont(*last_, props) : sameFont(props, FontProps{})) {
        // A widget of the design's default font keeps the one its window gives all of them.
        last_ = props;
        return;
    }
    widget->setFont(fontFor(props));
    last_ = props;
}

}  // namespace ui::qt
