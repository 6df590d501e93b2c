// Reads any bytes as a data text. The reading never crashes, and what it reads, written back the
// way the program writes its data file, reads again as the same records and settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/data_file.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

using Records = std::vector<std::pair<std::string, std::string>>;

// The records a table offers, in slot order: every slot with a name.
Records occupied(const files::CustomSlots& names, const files::CustomSlots& data) {
    Records r;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) r.emplace_back(names[i], data[i]);
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const files::DataText first = files::parseinstring(input);
    check(first.marker == files::hasmarker(input));
    check(first.settings.has_value() == first.settingsstring.has_value());
    if (!first.marker) return 0;

    // As in the program: the settings read go to the window and are taken from it for writing;
    // without them the window keeps its start-up settings.
    const files::SettingsValues live = first.settings.value_or(files::SettingsValues{});
    const files::SettingsSnapshot snapshot = files::encodesettings(live);
    check(snapshot.settingsstring.size() == files::kSettingsLength);
    files::CustomSlots names = first.names, data = first.data;
    const files::OutString out = files::buildoutstring(names, data, snapshot);
    check(!out.shortslot);

    const files::DataText second = files::parseinstring(out.outtext + std::string(files::kLineEnd));
    check(second.marker && !second.failed);
    check(second.settingsfamily == snapshot.settingsfamily);
    check(second.settingsstring == snapshot.settingsstring);
    check(second.settings == live);
    const Records records = occupied(first.names, first.data);
    check(occupied(second.names, second.data) == records);
    // Compact: the records fill the first slots.
    for (std::size_t i = 0; i < records.size(); ++i) check(!second.names[i].empty());

    // Written once more, the text is the same.
    files::CustomSlots names2 = second.names, data2 = second.data;
    check(files::buildoutstring(names2, data2, files::encodesettings(*second.settings)).outtext ==
          out.outtext);
    return 0;
}
