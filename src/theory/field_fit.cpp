/*
 * Prints numbers into fixed-width fields and reads them back. Writing goes from signedNumber
 * through fitwidth, which keeps the right-hand end, so a number too wide for its field loses its
 * leading characters.
 */
#include "theory/field_fit.h"

#include <algorithm>
#include <limits>

namespace theory {

std::string signedNumber(std::int64_t value) {
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(text.begin(), ' ');
    return text;
}

void fitwidth(int width, std::string& text) {
    // A width of zero or less empties the text.
    const std::size_t want = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (text.size() < want) text.insert(0, want - text.size(), ' ');
    if (text.size() > want) text.erase(0, text.size() - want);
}

void addfield(std::string& out, int width, std::int64_t value) {
    std::string field = signedNumber(value);
    fitwidth(width, field);
    out += field;
}

std::int64_t leadingNumber(std::string_view text) {
    // The limit is tested before each multiplication, so the 64-bit value stays far from overflow
    // however many digits follow.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    // Blanks are skipped before the first digit and after each one, so a sign may also stand
    // apart: "- 5" reads as -5.
    for (skipBlanks(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skipBlanks()) {
        // Held at the limit so a long run of digits cannot overflow.
        if (value < kLimit) value = std::min(kLimit, value * 10 + (text[i] - '0'));
        ++i;
    }
    return negative ? -value : value;
}

}  // namespace theory
