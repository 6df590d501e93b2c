// The string retune window's event table.
#pragma once

#include "strings/retune_form.h"

namespace program {

class Program;
void wireRetuneWindow(Program& p, strings::RetuneForm& f);

}  // namespace program
