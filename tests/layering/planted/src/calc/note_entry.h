#pragma once
// ui comes through qt, which passes it on.
#include "ui/controls.h"
#include "ui/qt/view.h"
