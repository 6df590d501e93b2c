// The one-character note codes of the custom records: "0" to "9", "A", "B" for C to B.
#pragma once

#include <string>
#include <string_view>

#include "theory/pitch.h"

namespace theory {

// The note a code stands for, named under the spelling mode; "?" for any other character.
std::string getnotename(char code, theory::SpellingMode mode);

// The code of an exact note name, sharp or flat ("c" and " " are "?").
char getnotedata(std::string_view name);

}  // namespace theory
