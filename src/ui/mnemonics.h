// The keyboard letters of a menu's captions (Alt+F for File): chosen for the captions as they
// are, so that no caption changes, and so that no two captions of one menu share a letter.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

inline constexpr std::size_t kNoMnemonic = std::string::npos;

// The place of each caption's letter: the first letter or digit of one of its words that no
// caption of the menu has taken, else any letter or digit of it not taken, else kNoMnemonic (a
// separator "-" gets none). The captions are served in order, first all from their words.
std::vector<std::size_t> mnemonics(const std::vector<std::string>& captions);

}  // namespace ui
