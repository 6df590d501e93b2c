#include "ui/qt/text_layouts.h"

#include <QHash>
#include <QTextOption>

namespace ui::qt {

QStaticText laidOut(const QString& text, const QFont& font, qreal wrapWidth) {
    static QHash<QString, QStaticText> cache;
    const QString key = font.key() + QChar(0) + QString::number(wrapWidth) + QChar(0) + text;
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // A bound on what a long session can gather; the program shows a few hundred texts.
    if (cache.size() > 4096) cache.clear();
    QStaticText shown(text);
    shown.setTextFormat(Qt::PlainText);
    if (wrapWidth >= 0) {
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        shown.setTextOption(option);
        shown.setTextWidth(wrapWidth);
    }
    shown.prepare(QTransform(), font);
    return *cache.insert(key, shown);
}

}  // namespace ui::qt
