// The models' colours (0x00BBGGRR, top bit set for a system colour) as Qt colours and back.
#pragma once

#include <QColor>

#include "ui/value.h"

namespace ui::qt {

// A system colour takes the application palette's colour for that role.
QColor toQColor(Color c);
// What a widget showing shown reports for a model colour of model: the model's value when the
// widget shows exactly that (so a system colour reads back as itself), else shown as 0x00BBGGRR.
Color fromQColor(const QColor& shown, Color model);

}  // namespace ui::qt
