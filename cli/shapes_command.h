// harmovel-chord shapes ROOT TYPE: the playable shapes of a chord on the instrument chosen, one
// per line, easiest first, or as ChordPro define lines.
#pragma once

#include "cli/chord_commands.h"

namespace cli {

// 0 when shapes are found, 1 when there are none, 2 on bad input.
int shapesCommand(const Options& o, ChordContext& context, Answer& a);

}  // namespace cli
