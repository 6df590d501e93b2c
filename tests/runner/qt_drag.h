// A drag and drop as a user makes it: a press on the source, which starts its drag, then the
// events the platform delivers to the window under the drop point.
#pragma once

#include <QWidget>

namespace runner {

void sendDrag(QWidget* source, QWidget* target);

}  // namespace runner
