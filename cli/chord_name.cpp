/*
 * Joins the trimmed root and name with one blank, and calls the chord named only when the root is
 * not blank and the name is not exactly "cant find".
 */
#include "cli/chord_name.h"

#include "theory/note_names.h"
#include "theory/trimmed.h"

namespace cli {

namespace {

std::string joined(const std::string& root, const std::string& name) {
    const std::string r = theory::trimmedBlanks(root), n = theory::trimmedBlanks(name);
    // An empty side adds no blank, so two blank readouts give an empty text and `also` stays
    // unset.
    return r.empty() || n.empty() ? r + n : r + " " + n;
}

}  // namespace

ChordName chordNameOf(const std::string& root, const std::string& name, const std::string& altRoot,
                      const std::string& alt) {
    ChordName result;
    result.chord = joined(root, name);
    result.named = !theory::isBlank(root) && name != "cant find";
    std::string also = joined(altRoot, alt);
    if (!also.empty()) result.also = std::move(also);
    return result;
}

}  // namespace cli
