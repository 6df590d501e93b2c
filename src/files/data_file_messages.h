// What the program says about a data file that it could not read whole, and about one that the
// exit may not write over.
#pragma once

#include <string>
#include <string_view>

namespace files {

inline constexpr std::string_view kBackupName = "harmovel.txt.bak";
inline constexpr std::string_view kTooLargeReason = "it is larger than 16 MiB";

// At start-up: a file that exists but cannot be read, for that reason (the system's error text
// or kTooLargeReason); a file that is not a data file.
std::string unreadableMessage(const std::string& reason);
std::string notDataFileMessage();

// At exit: the old file kept as kBackupName before it was written over; no copy could be kept,
// so nothing was written; the file or its folder may not be written.
std::string backupKeptMessage();
std::string backupFailedMessage(const std::string& reason);
std::string readOnlyFileMessage(const std::string& reason);
std::string readOnlyFolderMessage(const std::string& reason);

}  // namespace files
