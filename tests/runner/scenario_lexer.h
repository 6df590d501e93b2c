// Splits one scenario line into tokens: bare words, numbers and double-quoted strings.
// It knows nothing of statements; the parser gives the tokens their meaning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

struct Token {
    enum class Kind { Word, Number, String };
    Kind kind = Kind::Word;
    std::string text;         // the word, the number as written, or the string without escapes
    std::int64_t number = 0;  // for numbers
    bool hex = false;         // the number was written 0x...
};

// The tokens of a line, or an explanation in error (an unterminated string, an unknown escape).
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error);

// Quotes a text as a scenario string, so that a failure line shows it unambiguously.
std::string quoteText(std::string_view text);

}  // namespace runner
