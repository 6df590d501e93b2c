/*
 * Converts typed UTF-8 to the program's Latin-1, and quotes typed text for one-line messages.
 */
#include "cli/typed_text.h"

#include "theory/latin1.h"

namespace cli {

std::string programText(std::string_view typed) {
    std::string plain;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::string_view rest = typed.substr(i);
        if (rest.starts_with("\u266f")) {  // MUSIC SHARP SIGN
            plain += '#';
            // Each sign is three bytes in UTF-8: two are skipped here and the third by the loop's
            // ++i, so the four bytes of "C♯" become "C#".
            i += 2;
        } else if (rest.starts_with("\u266d")) {  // MUSIC FLAT SIGN
            plain += 'b';
            i += 2;
        } else {
            plain += typed[i];
        }
    }
    return theory::utf8ToLatin1(plain).value_or(plain);
}

std::string quoted(std::string_view typed) {
    std::string q = "'";
    for (const char c : typed) {
        if (c == '\n') {
            q += "\\n";
        } else if (c == '\r') {
            q += "\\r";
        } else {
            q += c;
        }
    }
    return q + "'";
}

}  // namespace cli
