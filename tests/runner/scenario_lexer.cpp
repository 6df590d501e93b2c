/*
 * Turns one line into tokens in a single pass from left to right, and turns text back into the
 * quoted form for failure reports. Outside strings, white space separates tokens; a bare run of
 * characters becomes a number if it reads as one from end to end, and otherwise a word. Strings
 * have their escapes resolved as they are read, and quoteText writes the same escapes back.
 */
#include "scenario_lexer.h"

#include <charconv>
#include <limits>

namespace runner {

namespace {

// A fixed set instead of std::isspace, which depends on the locale and is undefined for negative
// char values such as UTF-8 bytes can have.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A bare word is a number when it is one as a whole: decimal or 0x hex, optionally negative.
bool asNumber(std::string_view word, std::int64_t& value, bool& hex) {
    // The sign goes first, because from_chars accepts no minus for an unsigned type. So "-0x10"
    // loses "-", then "0x", and "10" read in base 16 gives -16.
    bool negative = !word.empty() && word.front() == '-';
    if (negative) word.remove_prefix(1);
    // At least one character must follow the prefix: "0x" alone is tried as decimal, stops at the
    // x and remains a word.
    hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    if (hex) word.remove_prefix(2);
    if (word.empty()) return false;
    std::uint64_t magnitude = 0;
    auto [end, ec] =
        std::from_chars(word.data(), word.data() + word.size(), magnitude, hex ? 16 : 10);
    // Both overflow and a rest such as the "ab" of "12ab" make it a word.
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    // The bound keeps the cast and the negation from overflowing. It also leaves out the smallest
    // 64-bit value, which stays a word.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

}  // namespace

// On failure the tokens read before the fault remain in the vector; the caller should go by the
// result.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        Token t;
        // A quote opens a string only where a token begins: ab"c is a single word. After the
        // closing quote a new token may follow without a space.
        if (line[i] == '"') {
            t.kind = Token::Kind::String;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    t.text += c;
                    continue;
                }
                // A backslash at the very end escapes nothing; closed stays false and the string
                // is reported as unterminated.
                if (i == line.size()) break;
                switch (char e = line[i++]) {
                    case 'n':
                        t.text += '\n';
                        break;
                    case 'r':
                        t.text += '\r';
                        break;
                    case 't':
                        t.text += '\t';
                        break;
                    case '"':
                        t.text += '"';
                        break;
                    case '\\':
                        t.text += '\\';
                        break;
                    default:
                        error = std::string("unknown escape \\") + e;
                        return false;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
        } else {
            std::size_t start = i;
            while (i < line.size() && !isSpace(line[i])) ++i;
            t.text = std::string(line.substr(start, i - start));
            // The text stays as written even for a number, so 0x10 can also serve as a name. A
            // quoted "12" does not come this way and stays a string.
            if (asNumber(t.text, t.number, t.hex)) t.kind = Token::Kind::Number;
        }
        tokens.push_back(std::move(t));
    }
    return true;
}

// Reverses the escapes of tokenize: a tab becomes \t and a quote \". Other bytes pass unchanged.
std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace runner
