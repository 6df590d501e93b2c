// The statements that check: they read and compare, and change nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenario_run.h"
#include "theory/latin1.h"

namespace runner {

namespace {

// A number is written back in the notation the scenario used for it.
std::string numberText(std::int64_t n, bool hex) {
    if (!hex) return std::to_string(n);
    char buffer[32];
    // The sign is taken off in unsigned arithmetic, because negating the smallest 64-bit value as
    // a signed number would overflow. For -255 the magnitude is 255 and the result "-0xFF".
    auto magnitude = static_cast<unsigned long long>(n);
    if (n < 0) magnitude = 0ULL - magnitude;
    std::snprintf(buffer, sizeof buffer, "%s0x%llX", n < 0 ? "-" : "", magnitude);
    return buffer;
}

// Texts are turned back into UTF-8, the encoding of scenario files, so the failure line can be
// compared with the scenario.
std::string shown(const ui::Value& v, bool hex) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) return numberText(*n, hex);
    return quoteText(theory::latin1ToUtf8(std::get<std::string>(v)));
}

// Numbers compare as numbers, texts exactly; a number read against a text compares its
// decimal text, and a text read against a number compares with the number as written.
bool matches(const Token& expected, const ui::Value& actual) {
    // With the number 16 read, 0x10 matches by value and the quoted "16" by its decimal text, but
    // "0x10" in quotes does not. With the text "16" read, the number 0x10 matches through its
    // decimal form.
    const bool expectNumber = expected.kind == Token::Kind::Number;
    if (const auto* n = std::get_if<std::int64_t>(&actual))
        return expectNumber ? *n == expected.number : expected.text == std::to_string(*n);
    const std::string& text = std::get<std::string>(actual);
    if (expectNumber) return text == expected.text || text == std::to_string(expected.number);
    return expected.text == text;
}

const char* iconName(ui::MessageIcon icon) {
    switch (icon) {
        case ui::MessageIcon::Critical:
            return "critical";
        case ui::MessageIcon::Information:
            return "info";
        case ui::MessageIcon::None:
            break;
    }
    return "none";
}

// An empty title stands for the program's own, so a scenario can expect that title by name.
std::string title(const ui::Message& m) {
    return m.title.empty() ? ui::kProgramTitle : m.title;
}

// Uses the same title function as the comparison in expectMessage, so the line shows the title
// that was really compared.
std::string describe(const ui::Message& m) {
    return quoteText(theory::latin1ToUtf8(m.text)) + " icon " + iconName(m.icon) + " title " +
           quoteText(theory::latin1ToUtf8(title(m)));
}

// No value means the file could not be opened; an empty file gives an empty string. Callers rely
// on the difference.
std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

// The notation of the expected value also governs the report: expecting 0xFF and reading 16 gives
// "found 0x10".
Problem ScenarioRun::expectValue(const ControlRef& r, const Token& value) {
    ui::Value actual;
    if (Problem p = read(r, actual)) return p;
    if (matches(value, actual)) return std::nullopt;
    return "found " + shown(actual, value.hex);
}

// Messages are checked in the order they appeared, with checkedMessages_ as the position of the
// next one.
Problem ScenarioRun::expectMessage(const Statement& s) {
    if (checkedMessages_ == platform_.messages.size()) return std::string("found no message box");
    // The position moves on even when the message turns out not to match, so the next check looks
    // at the following message.
    const ui::Message& m = platform_.messages[checkedMessages_++];
    // An icon or title the scenario left out is not compared.
    bool same =
        s.text == m.text && (!s.icon || *s.icon == m.icon) && (!s.title || *s.title == title(m));
    if (same) return std::nullopt;
    return "found " + describe(m);
}

// Only messages not yet checked count: with two shown and one checked, this fails and describes
// the second. The position stays where it is.
Problem ScenarioRun::expectNoMessage() const {
    if (checkedMessages_ == platform_.messages.size()) return std::nullopt;
    return "found " + describe(platform_.messages[checkedMessages_]);
}

// The whole content is compared byte for byte, line ends included. A missing file differs from an
// empty one even when the expected content is empty.
Problem ScenarioRun::expectFile(const std::string& name, const std::string& content) const {
    if (!inStartDirectory(name))
        return std::string("a file read must lie in the start-up directory");
    std::optional<std::string> actual = fileBytes(path(name));
    if (!actual) return std::string("found no file");
    if (*actual == content) return std::nullopt;
    return "found " + quoteText(theory::latin1ToUtf8(*actual));
}

Problem ScenarioRun::expectNoFile(const std::string& name) const {
    if (!inStartDirectory(name))
        return std::string("a file read must lie in the start-up directory");
    if (!std::filesystem::exists(path(name))) return std::nullopt;
    std::optional<std::string> actual = fileBytes(path(name));
    // Something that exists but cannot be opened is still a failure, reported with empty content.
    return "found a file holding " + quoteText(theory::latin1ToUtf8(actual.value_or("")));
}

// Only the latest print is compared. The check does not use it up, so repeating it gives the same
// result.
Problem ScenarioRun::expectPrinted(const std::string& text) const {
    if (platform_.printed.empty()) return std::string("found nothing printed");
    const std::string& last = platform_.printed.back();
    if (text == last) return std::nullopt;
    return "found " + quoteText(theory::latin1ToUtf8(last));
}

// A preceding expect printed does not clear the list, so this still fails after it.
Problem ScenarioRun::expectNothingPrinted() const {
    if (platform_.printed.empty()) return std::nullopt;
    return "found printed " + quoteText(theory::latin1ToUtf8(platform_.printed.back()));
}

// Checking does not reset the count: two beeps and later a third are expected as 2 and then 3.
Problem ScenarioRun::expectBeeps(std::int64_t count) const {
    if (platform_.beeps == count) return std::nullopt;
    return "found " + std::to_string(platform_.beeps);
}

}  // namespace runner
