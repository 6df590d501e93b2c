/*
 * Picks a letter for each caption in two passes over the menu, first at word starts and then
 * anywhere, with one shared set of the letters already taken.
 */
#include "ui/mnemonics.h"

#include <bitset>

namespace ui {

namespace {

bool usable(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

unsigned char key(char c) {
    // Folds capitals, so "F" and "f" count as the same letter.
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// The first place in the caption that pass allows and no caption has taken.
std::size_t firstFree(const std::string& caption, const std::bitset<256>& taken, bool wordStarts) {
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (!usable(caption[i]) || taken[key(caption[i])]) continue;
        if (wordStarts && i > 0 && usable(caption[i - 1])) continue;
        return i;
    }
    return kNoMnemonic;
}

}  // namespace

std::vector<std::size_t> mnemonics(const std::vector<std::string>& captions) {
    std::vector<std::size_t> places(captions.size(), kNoMnemonic);
    std::bitset<256> taken;
    // All word starts are served before any inner letter: "File", "Format", "Edit" give F, then
    // nothing, then E, and the second pass gives "Format" its o.
    for (bool wordStarts : {true, false}) {
        for (std::size_t k = 0; k < captions.size(); ++k) {
            if (places[k] != kNoMnemonic || captions[k] == "-") continue;
            places[k] = firstFree(captions[k], taken, wordStarts);
            if (places[k] != kNoMnemonic) taken.set(key(captions[k][places[k]]));
        }
    }
    return places;
}

}  // namespace ui
