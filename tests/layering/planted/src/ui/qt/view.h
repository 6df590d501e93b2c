#pragma once
#include "ui/controls.h"
#include "ui/qt/canvas.h"
