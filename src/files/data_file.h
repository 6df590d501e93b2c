// The one-line text of the data file and of the user's settings files: the marker "Harmovel:",
// the settings snapshot and the records, each field ended by ";". Building and parsing it here
// touches no window and no disk.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/custom_table.h"
#include "files/settings_snapshot.h"

namespace files {

inline constexpr std::string_view kMarker = "Harmovel:";
// Written after the text, as after every file the program writes.
inline constexpr std::string_view kLineEnd = "\r\n";
// A larger file is no data file of ours; it is refused with kLoadFailure before it is read.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

inline constexpr std::string_view kLoadFailure =
    "The normal 'HARMOVEL.txt' address data file was not found.  It must be in the same "
    "directory as the program 'harmovel.exe'";
inline constexpr std::string_view kSaveFailure = "Problem saving the custom file";
inline constexpr std::string_view kParseFailure = "Problem with Option Custom Data; am aborting";

inline bool tooLarge(std::size_t bytes) {
    return bytes > kMaxFileBytes;
}

// A UTF-8 byte-order mark, which an editor may put before the marker: it is read as if it were
// not there.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// True when a text is a data text: at least 9 characters, starting "Harmovel:" or "harmovel:"
// (after a byte-order mark).
bool hasMarker(std::string_view text);

// What a text read from a file holds.
struct DataText {
    bool marker = false;  // false: not a data text, and nothing is to change
    bool failed = false;  // a malformed field stopped the reading: show kParseFailure
    // Every byte was taken in: the fields, the records and at most a line end after them.
    bool whole = false;
    // The family field, "" when none was read; replaces the stored one whenever `marker` is set.
    std::string settingsfamily;
    // The 20 settings characters and the values they stand for, when they were read.
    std::optional<std::string> settingsstring;
    std::optional<SettingsValues> settings;
    // The records in file order from slot 0, read up to a failure.
    CustomSlots names, data;
};

// Reads a data text. Records stop at the 51st: a 52nd fails the reading and the 51 stay.
DataText parseInString(std::string_view filetext);

// The text built for writing, without its line end.
struct OutString {
    std::string outtext;
    // The first slot whose data text is not 8 characters long: it and every later record are
    // left out, and lengthMessage tells the user so.
    std::optional<int> shortSlot;
};

// Compacts the table, then builds the line from the snapshot and the records.
OutString buildOutString(CustomSlots& names, CustomSlots& data, const SettingsSnapshot& snapshot);

// The three-line warning about a record whose data text has the wrong length.
std::string lengthMessage(int slot);

}  // namespace files
