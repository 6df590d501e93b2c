/*
 * Turns text of bracketed sections and key=value lines into an ordered list of sections and back.
 * Loading reads the file through the platform and parses it, and each accepted line goes through
 * the same setter that callers use, so both follow one rule for duplicates. Saving writes out the
 * whole list again, so lines the parser skipped are not kept.
 */
#include "ui/program_settings.h"

#include <algorithm>
#include <sstream>

namespace ui {

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Keys and sections are single lines without the characters that give the file its structure.
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

std::string pathIn(const std::string& directory) {
    return directory + "/" + kProgramSettingsFileName;
}

}  // namespace

ProgramSettings ProgramSettings::load(const Platform& platform, const std::string& directory) {
    const auto text = platform.readFile(pathIn(directory));
    return text ? parse(*text) : ProgramSettings{};
}

ProgramSettings ProgramSettings::parse(const std::string& text) {
    ProgramSettings settings;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        // The length test comes first because front() and back() need a non-empty line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // A header such as "[ ]" leaves the name empty, and the entries under it are skipped
            // until a named header follows.
            section = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        // Only the first equals sign splits, so "a=b=c" gives key "a" and value "b=c".
        const auto equals = line.find('=');
        if (section.empty() || equals == std::string::npos || equals == 0) continue;
        settings.setValue(section, trimmed(line.substr(0, equals)),
                          trimmed(line.substr(equals + 1)));
    }
    return settings;
}

std::string ProgramSettings::value(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    for (const auto& s : sections_) {
        // Names match exactly, case included. A key stored with an empty value returns that empty
        // value, not the fallback.
        if (s.name != section) continue;
        for (const auto& [k, v] : s.entries)
            if (k == key) return v;
    }
    return fallback;
}

void ProgramSettings::setValue(const std::string& section, const std::string& key,
                               const std::string& value) {
    // Line breaks are dropped so that an entry stays on one line in the file: "a\nb" is stored as
    // "ab".
    const std::string name = oneLine(section), k = oneLine(key), v = oneLine(value);
    auto s = std::find_if(sections_.begin(), sections_.end(),
                          [&](const Section& each) { return each.name == name; });
    // insert may move the vector's storage, so the iterator it returns replaces the old one.
    if (s == sections_.end()) s = sections_.insert(sections_.end(), Section{name, {}});
    for (auto& entry : s->entries)
        if (entry.first == k) {
            entry.second = v;
            return;
        }
    s->entries.emplace_back(k, v);
}

std::string ProgramSettings::text() const {
    std::string out;
    for (const auto& s : sections_) {
        if (!out.empty()) out += '\n';
        out += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.entries) out += k + "=" + v + "\n";
    }
    return out;
}

bool ProgramSettings::save(Platform& platform, const std::string& directory) const {
    return platform.writeFile(pathIn(directory), text());
}

}  // namespace ui
