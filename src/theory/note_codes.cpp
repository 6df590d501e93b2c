#include "theory/note_codes.h"

#include "theory/note_names.h"

namespace theory {

std::string getnotename(char code, theory::SpellingMode mode) {
    int pc = -1;
    if (code >= '0' && code <= '9') pc = code - '0';
    if (code == 'A') pc = 10;
    if (code == 'B') pc = 11;
    if (pc < 0) return "?";
    std::string name(theory::sharpname(pc));
    theory::noteflat(name, mode);
    return name;
}

}  // namespace theory
