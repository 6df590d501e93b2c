/*
 * Reads scenario text line by line and fills one Statement for each line that holds one.
 * parseScenario strips and numbers the lines, and parseStatement tokenizes a line, picks the Op
 * from its first word and lets a Cursor take the operands in order. The Cursor methods return
 * false after noting an explanation, so a statement's grammar reads as a chain of && that stops at
 * the first misfit. Parsing of the whole text stops at the first bad line.
 */
#include <algorithm>
#include <cctype>
#include <sstream>

#include "scenario.h"

namespace runner {

namespace {

// The parameter is unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes can be as plain char.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trimmed(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r\n");
    // A line of white space only has no first character to cut from and yields an empty text.
    if (first == std::string::npos) return {};
    std::size_t last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

// Walks the tokens of one statement, explaining the first thing that does not fit.
class Cursor {
  public:
    // Tokens and error are held by reference, so both must outlive the cursor.
    Cursor(const std::vector<Token>& tokens, std::string& error) : t_(tokens), error_(error) {}

    bool atEnd() const { return i_ == t_.size(); }
    // Keeps the first explanation and drops later ones. The result is false in every case, so a
    // caller can return it directly.
    bool fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    // The next token as a keyword, lower case; empty at the end or for a string.
    std::string peekWord() const {
        // The end is tested first, so the index is valid. A number comes back as its text, which
        // matches no keyword.
        return atEnd() || t_[i_].kind == Token::Kind::String ? std::string() : lower(t_[i_].text);
    }
    bool any(Token& out, const char* what) {
        if (atEnd()) return fail(std::string(what) + " expected");
        out = t_[i_++];
        return true;
    }
    // A text: a string, or a bare word or number taken as written.
    bool text(std::string& out, const char* what) {
        Token t;
        if (!any(t, what)) return false;
        out = t.text;
        return true;
    }
    // The token is used up even when it is no number; that does no harm, as the statement has
    // failed by then.
    bool number(std::int64_t& out, const char* what) {
        Token t;
        if (!any(t, what)) return false;
        if (t.kind != Token::Kind::Number) return fail(std::string(what) + " must be a number");
        out = t.number;
        return true;
    }
    bool ref(ControlRef& out) {
        Token t;
        if (!any(t, "a control")) return false;
        if (t.kind != Token::Kind::Word) return fail("a control reference is no quoted text");
        std::string why;
        // parseRef explains into its own string, and fail then decides whether that becomes the
        // statement's error.
        if (!parseRef(t.text, out, why)) return fail(why);
        return true;
    }
    // The kind of the token is not checked, so a window name may also be quoted.
    bool window(std::string& out) {
        Token t;
        if (!any(t, "a window name")) return false;
        if (!isWindowName(t.text)) return fail("'" + t.text + "' is no window of the program");
        out = t.text;
        return true;
    }
    // Closes the chains, so that leftover words are errors: "start now" fails with "unexpected
    // 'now' at the end".
    bool end() {
        if (!atEnd()) return fail("unexpected '" + t_[i_].text + "' at the end");
        return true;
    }
    // Does nothing at the end, so it may follow a peekWord that found no token.
    void skip() {
        if (!atEnd()) ++i_;
    }

  private:
    const std::vector<Token>& t_;
    std::string& error_;
    std::size_t i_ = 0;
};

// Options may come in either order, and a repeated one replaces the earlier. The loop runs to the
// last token, so no call of end is needed.
bool parseMessageOptions(Cursor& c, Statement& s) {
    while (!c.atEnd()) {
        std::string option = c.peekWord();
        c.skip();
        if (option == "icon") {
            // With nothing after "icon" the word is empty and falls through to the error below.
            std::string icon = c.peekWord();
            c.skip();
            if (icon == "critical")
                s.icon = ui::MessageIcon::Critical;
            else if (icon == "info" || icon == "information")
                s.icon = ui::MessageIcon::Information;
            else if (icon == "none")
                s.icon = ui::MessageIcon::None;
            else
                return c.fail("icon must be critical, info or none");
        } else if (option == "title") {
            std::string title;
            if (!c.text(title, "a title")) return false;
            // Set even for an empty title, which is then compared; an omitted title leaves the
            // option without a value.
            s.title = title;
        } else {
            return c.fail("expected icon or title after the message text");
        }
    }
    return true;
}

bool parseExpect(Cursor& c, Statement& s) {
    // Only peeked at: when no keyword matches, the same token must still be there to be read as a
    // control reference.
    std::string what = c.peekWord();
    if (what == "message") {
        c.skip();
        s.op = Op::ExpectMessage;
        return c.text(s.text, "a message text") && parseMessageOptions(c, s);
    }
    if (what == "nomessage") {
        c.skip();
        s.op = Op::ExpectNoMessage;
        return c.end();
    }
    if (what == "file") {
        c.skip();
        s.op = Op::ExpectFile;
        return c.text(s.name, "a file name") && c.text(s.text, "the content") && c.end();
    }
    if (what == "nofile") {
        c.skip();
        s.op = Op::ExpectNoFile;
        return c.text(s.name, "a file name") && c.end();
    }
    if (what == "printed") {
        c.skip();
        s.op = Op::ExpectPrinted;
        return c.text(s.text, "the printed text") && c.end();
    }
    if (what == "nothingprinted") {
        c.skip();
        s.op = Op::ExpectNothingPrinted;
        return c.end();
    }
    if (what == "beeps") {
        c.skip();
        s.op = Op::ExpectBeeps;
        return c.number(s.number, "the number of beeps") && c.end();
    }
    s.op = Op::ExpectValue;
    // The value may be a word, a number or a string; its kind is kept because it decides how the
    // comparison is made.
    return c.ref(s.ref) && c.any(s.value, "a value") && c.end();
}

}  // namespace

// Fields the line does not mention keep what the caller passed in, so each line needs a fresh
// Statement.
bool parseStatement(const std::string& line, Statement& s, std::string& error) {
    // Needed because Cursor::fail does not replace an error that is already there.
    error.clear();
    // Stored before anything can fail, as parseScenario puts it in front of the error.
    s.source = trimmed(line);
    std::vector<Token> tokens;
    if (!tokenize(s.source, tokens, error)) return false;
    Cursor c(tokens, error);
    std::string word = c.peekWord();
    c.skip();
    if (word == "given") {
        // This form has no operands and is settled first; what remains must be "given file".
        if (c.peekWord() == "noprinter") {
            s.op = Op::GivenNoPrinter;
            c.skip();
            return c.end();
        }
        s.op = Op::GivenFile;
        if (c.peekWord() != "file")
            return c.fail("expected 'given file NAME CONTENT' or 'given noprinter'");
        c.skip();
        return c.text(s.name, "a file name") && c.text(s.text, "the content") && c.end();
    }
    if (word == "start" || word == "exit") {
        s.op = word == "start" ? Op::Start : Op::Exit;
        return c.end();
    }
    if (word == "click") {
        s.op = Op::Click;
        return c.ref(s.ref) && c.end();
    }
    if (word == "choose" || word == "settext") {
        s.op = word == "choose" ? Op::Choose : Op::SetText;
        return c.ref(s.ref) && c.text(s.text, "a text") && c.end();
    }
    if (word == "key") {
        s.op = Op::Key;
        return c.ref(s.ref) && c.number(s.number, "a character code") && c.end();
    }
    if (word == "drag") {
        s.op = Op::Drag;
        return c.ref(s.ref) && c.ref(s.target) && c.end();
    }
    if (word == "close") {
        s.op = Op::Close;
        return c.window(s.form) && c.end();
    }
    if (word == "answer") {
        s.op = Op::Answer;
        std::string reply = c.peekWord();
        c.skip();
        // A missing reply is an empty word and gets the same explanation.
        if (reply != "yes" && reply != "no") return c.fail("answer must be yes or no");
        s.yes = reply == "yes";
        return c.end();
    }
    if (word == "choosefile") {
        s.op = Op::ChooseFile;
        // A bare "cancel" cancels; a quoted "cancel" is a file of that name.
        if (c.peekWord() == "cancel") {
            // The name stays empty; the cancel flag tells the two cases apart.
            s.cancel = true;
            c.skip();
            return c.end();
        }
        return c.text(s.name, "a file name or cancel") && c.end();
    }
    if (word == "expect") return parseExpect(c, s);
    if (word == "screenshot") {
        s.op = Op::Screenshot;
        return c.window(s.form) && c.text(s.name, "a file name") && c.end();
    }
    // The word is empty when the line begins with a string. Otherwise there is a first token, and
    // it is quoted as written rather than in lower case.
    return c.fail(word.empty() ? "a statement must begin with a word"
                               : "unknown statement '" + tokens[0].text + "'");
}

// On an error the statements before it are still returned, so a caller must look at errorLine or
// error before running them.
Scenario parseScenario(const std::string& content) {
    Scenario scenario;
    // Editors may open a UTF-8 file with a byte order mark.
    const std::string bom = "\xEF\xBB\xBF";
    // Searching backwards from position 0 can match only at the very start. Left in place, the
    // mark would become part of the first word.
    std::istringstream in(content.rfind(bom, 0) == 0 ? content.substr(bom.size()) : content);
    std::string line;
    // Counts every line, skipped ones too, so the number agrees with what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text = trimmed(line);
        // A # starts a comment only as the first character after white space. In "start # go" it
        // is an ordinary token and fails as unexpected.
        if (text.empty() || text.front() == '#') continue;
        Statement s;
        s.line = number;
        std::string error;
        if (!parseStatement(text, s, error)) {
            scenario.errorLine = number;
            scenario.error = s.source + ": " + error;
            return scenario;
        }
        scenario.statements.push_back(std::move(s));
    }
    return scenario;
}

}  // namespace runner
