#include "theory/note_codes.h"

#include "theory/note_names.h"

namespace theory {

std::string getnotename(char code, theory::SpellingMode mode) {
    int pc = -1;
    if (code >= '0' && code <= '9') pc = code - '0';
    if (code == 'A') pc = 10;
    if (code == 'B') pc = 11;
    if (pc < 0) return "?";
    std::string name(theory::sharpName(pc));
    theory::noteflat(name, mode);
    return name;
}

char getnotedata(std::string_view name) {
    // nametonum also takes a lower-case first letter; the record codes do not.
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return '?';
    const theory::PitchClass pc = theory::nametonum(name);
    if (pc == theory::kNoNote) return '?';
    return "0123456789AB"[pc];
}

}  // namespace theory
