#pragma once
// A call upwards: the ground floor reaching into the calculator.
#include "calc/note_entry.h"
