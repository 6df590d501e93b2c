/*
 * Converts between UTF-8 and single-byte Latin-1. The strict conversion gives up on the first bad
 * byte, while the one for paths always yields a text, using the strict one for each well-formed
 * sequence.
 */
#include "theory/latin1.h"

namespace theory {

std::optional<std::string> utf8ToLatin1(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Only the two-byte sequences C2 80 to C3 BF encode U+0080 to U+00FF.
        if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size()) return std::nullopt;
        auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // The lead byte gives the top two bits and the next byte the lower six: C3 A9 becomes C0 |
        // 29 = E9.
        out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
    }
    return out;
}

std::string pathForDisplay(std::string_view path) {
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        const auto c = static_cast<unsigned char>(path[i]);
        const std::size_t length = c >= 0xF0 && c < 0xF8   ? 4
                                   : c >= 0xE0 && c < 0xF0 ? 3
                                   : c >= 0xC2 && c < 0xE0 ? 2
                                                           : 1;
        // The sequence must fit in the rest of the path and continue with bytes of the form
        // 10xxxxxx.
        bool sequence = length > 1 && i + length <= path.size();
        for (std::size_t k = 1; sequence && k < length; ++k)
            sequence = (static_cast<unsigned char>(path[i + k]) & 0xC0) == 0x80;
        // Only one byte is taken here, so a valid character right after a broken lead byte is
        // still recognised.
        if (!sequence) {
            out += path[i++];
            continue;
        }
        // A whole sequence beyond Latin-1 becomes a single "?", not one for each byte.
        if (const auto latin1 = utf8ToLatin1(path.substr(i, length)))
            out += *latin1;
        else
            out += '?';
        i += length;
    }
    return out;
}

std::string latin1ToUtf8(std::string_view latin1) {
    std::string out;
    for (char ch : latin1) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // The top two bits of c are 10 or 11 here, so the lead byte is C2 or C3: E9 becomes C3
            // A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace theory
