// The program's own settings, kept in harmovel.ini beside the data file: what the data file has
// no field for (the sound output, the SoundFont, the chord-shape settings). A missing or damaged
// file, section or line reads as the defaults; the data file itself is never touched.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/platform.h"

namespace ui {

inline constexpr const char* kProgramSettingsFileName = "harmovel.ini";

class ProgramSettings {
  public:
    // Reads harmovel.ini of `directory` (the start-up directory); empty when there is none.
    static ProgramSettings load(const Platform& platform, const std::string& directory);
    // "[section]" lines and "key=value" lines; anything else is skipped.
    static ProgramSettings parse(const std::string& text);

    std::string value(const std::string& section, const std::string& key,
                      const std::string& fallback = {}) const;
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    std::string text() const;
    // Writes the file atomically; false when the platform could not, the old file then intact.
    bool save(Platform& platform, const std::string& directory) const;

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections_;
};

}  // namespace ui
