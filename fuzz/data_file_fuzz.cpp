// Reads any bytes as a data text. The reading never crashes, and what it reads, written back the
// way the program writes its data file, reads again as the same records and settings. Started on
// them as its data file, the program leaves the file's bytes as they were when the user changes
// nothing, and after a change keeps them in harmovel.txt.bak whenever it did not read them whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "files/custom_file.h"
#include "files/data_file.h"
#include "program/program.h"
#include "ui/file_store.h"
#include "ui/recording_platform.h"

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

void checkRoundTrip(std::string_view input) {
    const files::DataText first = files::parseInString(input);
    check(first.marker == files::hasMarker(input));
    check(first.settings.has_value() == first.settingsstring.has_value());
    check(!first.whole || (first.marker && !first.failed));
    if (!first.marker) return;

    // As in the program: the settings read go to the window and are taken from it for writing;
    // without them the window keeps its start-up settings.
    const files::SettingsValues live = first.settings.value_or(files::SettingsValues{});
    const files::SettingsSnapshot snapshot = files::encodeSettings(live);
    check(snapshot.settingsstring.size() == files::kSettingsLength);
    files::CustomSlots names = first.names, data = first.data;
    const files::OutString out = files::buildOutString(names, data, snapshot);
    check(!out.shortSlot);

    const files::DataText second = files::parseInString(out.outtext + std::string(files::kLineEnd));
    check(second.marker && !second.failed && second.whole);
    check(second.settingsfamily == snapshot.settingsfamily);
    check(second.settingsstring == snapshot.settingsstring);
    check(second.settings == live);
    const Records records = occupied(first.names, first.data);
    check(occupied(second.names, second.data) == records);
    // Compact: the records fill the first slots.
    for (std::size_t i = 0; i < records.size(); ++i) check(!second.names[i].empty());

    // Written once more, the text is the same.
    files::CustomSlots names2 = second.names, data2 = second.data;
    check(files::buildOutString(names2, data2, files::encodeSettings(*second.settings)).outtext ==
          out.outtext);
}

const std::string kDirectory = "/start";
const std::string kDataFile = kDirectory + "/harmovel.txt";
const std::string kBackup = kDirectory + "/harmovel.txt.bak";

// Starts the program on the input as its data file, changes a setting when asked, and exits.
void checkExit(const std::string& input, bool change) {
    ui::MemoryFiles store;
    store.files[kDataFile] = input;
    ui::RecordingPlatform platform(kDirectory);
    platform.useFiles(store);
    program::Program program(platform);
    program.start();
    const bool whole = forms::readWhole(program.state.dataFileRead);
    check(whole == (input.empty() || files::parseInString(input).whole));
    if (change) {
        // A print setting, as the composer changes it: the view would not do, a custom tuning
        // puts its own view back.
        std::int16_t& chars = program.state.charsperline;
        chars = chars == 72 ? 73 : 72;
        check(files::settingsChangedSinceStart(program.main(), program.state));
    }
    program.exit();
    if (!change) {
        check(store.files == std::map<std::string, std::string>{{kDataFile, input}});
        return;
    }
    // The new file is read whole; the old bytes are kept exactly when they were not.
    check(files::parseInString(store.files.at(kDataFile)).whole);
    check(store.files.count(kBackup) == (whole ? 0u : 1u));
    if (!whole) check(store.files.at(kBackup) == input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    checkRoundTrip(input);
    checkExit(input, false);
    checkExit(input, true);
    return 0;
}
