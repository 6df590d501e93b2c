#include "ui/qt/painted_faces.h"

#include <QHash>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace ui::qt {

int fontNumber(const QFont& font) {
    // The window uses a handful of fonts.
    static std::vector<QFont> fonts;
    const auto it = std::find(fonts.begin(), fonts.end(), font);
    if (it != fonts.end()) return static_cast<int>(it - fonts.begin());
    fonts.push_back(font);
    return static_cast<int>(fonts.size()) - 1;
}

size_t qHash(const FaceKey& key, size_t seed) {
    seed = qHashMulti(seed, key.size.width(), key.size.height(), key.pixelRatio, key.text, key.font,
                      key.flags);
    return qHashRange(key.colours.begin(), key.colours.end(), seed);
}

const QPixmap& paintedFace(const FaceKey& key, const QWidget& widget,
                           const std::function<void(QPainter&)>& draw) {
    static QHash<FaceKey, QPixmap> cache;
    static qint64 bytes = 0;
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // A bound on what a long session can gather: the window's states fit many times over.
    if (bytes > 32 * 1024 * 1024) {
        cache.clear();
        bytes = 0;
    }
    QPixmap picture(key.size * key.pixelRatio);
    picture.setDevicePixelRatio(key.pixelRatio);
    {
        QPainter p(&picture);
        p.setFont(widget.font());
        draw(p);
    }
    bytes += qint64(picture.width()) * picture.height() * picture.depth() / 8;
    return *cache.insert(key, picture);
}

void drawFace(QPainter& p, const QPixmap& face, const QRegion& region) {
    const qreal ratio = face.devicePixelRatio();
    for (const QRect& r : region) {
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), face,
                     QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
}

}  // namespace ui::qt
