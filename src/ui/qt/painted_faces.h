// Finished pictures of self-drawn widgets, shared by every widget that shows the same thing: the
// window shows the same few keys, cells and readouts in many places and in a few states, and
// copying a picture costs a fraction of drawing the fills and the text again.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

class QPainter;
class QRegion;
class QWidget;

namespace ui::qt {

// Everything a picture depends on; a widget fills in what it uses and leaves the rest as it is.
struct FaceKey {
    QSize size;
    qreal pixelRatio = 1;
    QString text;
    int font = -1;  // fontNumber() of the widget's font
    std::array<QRgb, 8> colours{};
    unsigned flags = 0;
    bool operator==(const FaceKey&) const = default;
};
size_t qHash(const FaceKey& key, size_t seed = 0);

// A small number for each distinct font the pictures use: comparing and hashing a font at every
// repaint cost as much as the rest of a picture's key. A widget keeps its font's number until it
// gets a new font.
int fontNumber(const QFont& font);

// The picture for the key, drawn by draw (into a painter set up with the widget's font) the first
// time it is asked for.
const QPixmap& paintedFace(const FaceKey& key, const QWidget& widget,
                           const std::function<void(QPainter&)>& draw);

// Copies parts of pictures through a painter. Where the painter writes unscaled into an image
// (the window's, while the toolkit repaints) and the picture is opaque in the same format, it
// copies the rows straight into the image: the painter's clip for each rectangle cost as much as
// the copy itself. Elsewhere (a grab, a print) it draws one rectangle at a time, each under a
// clip of its own: under a clip of a single rectangle the toolkit copies rows as they are, where
// under a clip of many (a key that the black keys overlap) it blends span by span and hands tall
// pictures to worker threads.
class FaceCopier {
  public:
    explicit FaceCopier(QPainter& p);
    // The picture the next copies take from.
    void setFace(const QPixmap& face);
    // Copies the part r, in the painter's coordinates, of the picture placed with its top left at
    // origin.
    void copy(const QPoint& origin, const QRect& r);

  private:
    QPainter& p_;
    QImage* target_ = nullptr;  // the image the painter writes into, where it can be written
    QPoint offset_;             // of the painter's coordinates in it
    const QPixmap* face_ = nullptr;
    QImage faceImage_;  // the picture's own pixels, where they can be copied as they are
};

// Draws the part of a picture that the region asks for, at the painter's origin.
void drawFace(QPainter& p, const QPixmap& face, const QRegion& region);

}  // namespace ui::qt
