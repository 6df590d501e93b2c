// Texts laid out once per font and box width and shared: the window shows the same few note
// names and captions in many boxes, and laying a text out costs far more than drawing it.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

namespace ui::qt {

// The text prepared for the font, on one line, or word-wrapped and centred when a width is
// given.
QStaticText laidOut(const QString& text, const QFont& font, qreal wrapWidth = -1);

}  // namespace ui::qt
