#include "cli/chord_name.h"

#include "theory/note_names.h"

namespace cli {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string joined(const std::string& root, const std::string& name) {
    const std::string r = trimmed(root), n = trimmed(name);
    return r.empty() || n.empty() ? r + n : r + " " + n;
}

}  // namespace

ChordName chordNameOf(const std::string& root, const std::string& name, const std::string& altRoot,
                      const std::string& alt) {
    ChordName result;
    result.chord = joined(root, name);
    result.named = !theory::isblank(root) && name != "cant find";
    std::string also = joined(altRoot, alt);
    if (!also.empty()) result.also = std::move(also);
    return result;
}

}  // namespace cli
