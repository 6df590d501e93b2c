#include "ui/qt/text_layouts.h"

#include <QHash>
#include <QTextOption>

namespace ui::qt {

namespace {

// Keyed by the font itself rather than its key string: building that string for every box
// cost more than the lookup.
struct Key {
    QString text;
    QFont font;
    qreal wrapWidth;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.wrapWidth);
}

}  // namespace

QStaticText laidOut(const QString& text, const QFont& font, qreal wrapWidth) {
    static QHash<Key, QStaticText> cache;
    const Key key{text, font, wrapWidth};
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
