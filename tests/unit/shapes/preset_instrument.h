// The finder's instrument for a preset tuning, as the main window gives it after the preset is
// chosen: its notes on the rows it uses, at their strings' registers, bass side first.
#pragma once

#include "shapes/instrument.h"
#include "sound/string_registers.h"
#include "strings/tuning_catalogue.h"
#include "theory/note_names.h"

namespace shapes_test {

inline shapes::Instrument presetInstrument(const strings::Preset& preset, int capo = 0) {
    const sound::StringRegisters registers =
        sound::stringRegisters(preset.family, preset.listText, preset.layout);
    shapes::Instrument instrument;
    for (int row = 5; row >= strings::firstString(preset.layout); --row) {
        if (preset.layout == strings::StringLayout::Banjo && row == 5)
            instrument.shortString = static_cast<int>(instrument.openKeys.size());
        const theory::PitchClass open =
            theory::nametonum(preset.notes[static_cast<std::size_t>(row)]);
        instrument.openKeys.push_back(sound::nearestKey(static_cast<theory::PitchClass>(open % 12),
                                                        registers[static_cast<std::size_t>(row)]));
    }
    instrument.capo = capo;
    return instrument;
}

inline shapes::Instrument presetInstrument(std::string_view family, std::string_view tuning,
                                           int capo = 0) {
    for (std::string_view f : strings::kFamilies)
        if (f.find(family) != std::string_view::npos && !f.empty())
            if (const strings::Preset* p = strings::findPreset(f, tuning))
                return presetInstrument(*p, capo);
    return {};
}

}  // namespace shapes_test
