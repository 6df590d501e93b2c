// Finished pictures of self-drawn widgets, shared by every widget that shows the same thing: the
// window shows the same few keys, cells and readouts in many places and in a few states, and
// copying a picture costs a fraction of drawing the fills and the text again.
#pragma once

#include <QColor>
#include <QFont>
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

// Draws the part of a picture that the region asks for, at the painter's origin, one rectangle
// of the region at a time: under a clip of a single rectangle the toolkit copies rows as they
// are, where under a clip of many (a key that the black keys overlap) it blends span by span and
// hands tall pictures to worker threads.
void drawFace(QPainter& p, const QPixmap& face, const QRegion& region);

}  // namespace ui::qt
