// Fixed-width number fields, as the settings string of the data file holds them: a number
// printed with a sign position and fitted to its width on the left, and read back with blanks
// ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace theory {

// A signed decimal with a sign position: " 72", " 0", "-5".
std::string signedNumber(std::int64_t value);

// Fits a text to `width` in place: blanks are put in front while it is shorter, its first
// characters removed while it is longer ("100" stays "100" in 3, " 12" becomes "2" in 1).
void fitwidth(int width, std::string& text);

// Appends `value`, printed with its sign position and fitted to `width`, to `out`.
void addfield(std::string& out, int width, std::int64_t value);

// The leading decimal number of a text, an optional sign included; blanks anywhere before and
// between its digits are ignored, and a text without digits reads as 0 ("1 2" is 12, "x5" is 0).
// Values beyond the 32-bit range are held at its limits.
std::int64_t leadingNumber(std::string_view text);

}  // namespace theory
