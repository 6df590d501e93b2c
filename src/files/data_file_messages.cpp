/*
 * Composes the texts shown when harmovel.txt could not be read whole or may not be written over. A
 * reason passed in is set before a full stop, so it should come without one of its own.
 */
#include "files/data_file_messages.h"

namespace files {

namespace {

// This promise is kept by saveCustomAtExit, which makes the copy before it writes; change the two
// together.
constexpr std::string_view kKeptUnchanged =
    "It is kept unchanged: the program starts without it, and if you change instruments or "
    "settings, the exit first copies it to harmovel.txt.bak.";
constexpr std::string_view kNotSaved =
    "It is kept unchanged; the changes of this run are not saved.";

}  // namespace

// With kTooLargeReason the first line ends "cannot be read: it is larger than 16 MiB."
std::string unreadableMessage(const std::string& reason) {
    return "The data file harmovel.txt cannot be read: " + reason + ".\n" +
           std::string(kKeptUnchanged);
}

std::string notDataFileMessage() {
    return "The file harmovel.txt is not a data file that this program can read.\n" +
           std::string(kKeptUnchanged);
}

// Shown only after the save has succeeded, so it needs no reason and no kNotSaved.
std::string backupKeptMessage() {
    return "The data file harmovel.txt was not read whole at start-up: its old contents are kept "
           "in harmovel.txt.bak.";
}

std::string backupFailedMessage(const std::string& reason) {
    return "The data file harmovel.txt was not read whole at start-up, and no copy of it could be "
           "kept in harmovel.txt.bak: " +
           reason + ".\n" + std::string(kNotSaved);
}

std::string readOnlyFileMessage(const std::string& reason) {
    return "The data file harmovel.txt may not be written: " + reason + ".\n" +
           std::string(kNotSaved);
}

std::string readOnlyFolderMessage(const std::string& reason) {
    return "The folder of the data file harmovel.txt takes no new file: " + reason +
           ".\nThe file is only ever replaced by a whole new one, never written over in place, "
           "so that a failed save cannot leave it half written.\n" +
           std::string(kNotSaved);
}

}  // namespace files
