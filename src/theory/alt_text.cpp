/*
 * Turns the kind of a chord's alternative into its display text, spelling the notes it names under
 * the given mode; a kind of none gives an empty text.
 */
#include "theory/alt_text.h"

#include "theory/note_names.h"

namespace theory {

std::string alternativeText(AltText kind, std::string_view fixed, int upper, int top,
                            SpellingMode mode) {
    switch (kind) {
        case AltText::fixed:
            return std::string(fixed);
        case AltText::diminished:
            return ", " + notename(upper, mode) + ", & " + notename(top, mode) + " dim.";
        case AltText::augmented:
            return "+ and " + notename(upper, mode) + "+";
        case AltText::none:
            break;
    }
    return "";
}

}  // namespace theory
