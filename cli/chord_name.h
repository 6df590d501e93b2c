// What the Chord and Also readouts show, read as one answer: root and name joined by one blank.
#pragma once

#include <optional>
#include <string>

namespace cli {

struct ChordName {
    std::string chord;
    std::optional<std::string> also;  // when the window shows an alternative
    bool named = false;               // false for "cant find" and for a single note
};

// The answer that the root, name, alternative root and alternative readouts make.
ChordName chordNameOf(const std::string& root, const std::string& name, const std::string& altRoot,
                      const std::string& alt);

}  // namespace cli
