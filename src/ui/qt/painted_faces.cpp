/*
 * Draws each distinct face once into a cached pixmap and then copies parts of it to wherever it is
 * shown. A widget describes its look in a key, paintedFace finds or draws the picture, and
 * FaceCopier transfers rectangles of it, by row copies where the target allows and through the
 * painter otherwise. The font list and the cache are static and shared by all callers.
 */
#include "ui/qt/painted_faces.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

namespace ui::qt {

int fontNumber(const QFont& font) {
    // The window uses a handful of fonts.
    static std::vector<QFont> fonts;
    const auto it = std::find(fonts.begin(), fonts.end(), font);
    // The number is the font's index. Fonts are only ever appended, so a number once given stays
    // valid.
    if (it != fonts.end()) return static_cast<int>(it - fonts.begin());
    fonts.push_back(font);
    return static_cast<int>(fonts.size()) - 1;
}

size_t qHash(const FaceKey& key, size_t seed) {
    seed = qHashMulti(seed, key.size.width(), key.size.height(), key.pixelRatio, key.text, key.font,
                      key.flags);
    return qHashRange(key.colours.begin(), key.colours.end(), seed);
}

// The reference points into the cache, and a later call that inserts or clears can invalidate it.
// Use the picture, or copy the QPixmap, before asking for another.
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
    // A key of 40 by 20 at ratio 2 gets 80 by 40 pixels, while draw still works in 40 by 20. A new
    // pixmap's contents are undefined, so draw must cover all of it.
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

FaceCopier::FaceCopier(QPainter& p) : p_(p) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return;
    auto* image = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    // A row copy can only shift by whole pixels and overwrite, so any scaling, fractional offset,
    // opacity or other composition mode leaves target_ null and the painter does the work.
    if (image->devicePixelRatio() != 1 || image->depth() != 32 ||
        t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) ||
        t.dy() != qRound(t.dy()) || p.opacity() != 1 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    target_ = image;
    offset_ = QPoint(qRound(t.dx()), qRound(t.dy()));
}

void FaceCopier::setFace(const QPixmap& face) {
    // Only the address is kept, so the face must live until the last copy from it.
    face_ = &face;
    faceImage_ = QImage();
    if (target_ && face.devicePixelRatio() == 1 && !face.hasAlphaChannel()) {
        faceImage_ = face.toImage();
        if (faceImage_.format() != target_->format()) faceImage_ = QImage();
    }
}

void FaceCopier::copy(const QPoint& origin, const QRect& r) {
    if (faceImage_.isNull()) {
        const qreal ratio = face_->devicePixelRatio();
        p_.setClipRect(r);
        p_.drawPixmap(r.topLeft(), *face_,
                      QRectF(QPointF(r.topLeft() - origin) * ratio, QSizeF(r.size()) * ratio));
        return;
    }
    // With offset (10,5), origin (100,0) and a 40 by 30 face, r at (110,0) sized 20 by 10 lands at
    // (120,5) in the image and is read from (10,0) in the face. The painter's clip is not
    // consulted here, so r must already lie inside what may be painted.
    const QRect inImage =
        (r & QRect(origin, faceImage_.size())).translated(offset_) & target_->rect();
    if (inImage.isEmpty()) return;
    const QPoint from = inImage.topLeft() - offset_ - origin;
    // The image is the one the painter draws into: writing through its constant bits keeps it
    // from being detached away from the painter.
    const qsizetype toStride = target_->bytesPerLine(), fromStride = faceImage_.bytesPerLine();
    uchar* to =
        const_cast<uchar*>(target_->constBits()) + inImage.top() * toStride + inImage.left() * 4;
    const uchar* source = faceImage_.constBits() + from.y() * fromStride + from.x() * 4;
    const auto rowBytes = static_cast<std::size_t>(inImage.width()) * 4;
    for (int y = 0; y < inImage.height(); ++y, to += toStride, source += fromStride)
        std::memcpy(to, source, rowBytes);
}

void drawFace(QPainter& p, const QPixmap& face, const QRegion& region) {
    FaceCopier copier(p);
    copier.setFace(face);
    for (const QRect& r : region) copier.copy(QPoint(0, 0), r);
}

}  // namespace ui::qt
