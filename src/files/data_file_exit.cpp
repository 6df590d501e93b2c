#include "files/data_file_exit.h"

#include "files/custom_file.h"
#include "files/data_file.h"
#include "files/data_file_messages.h"

namespace files {

void saveCustomAtExit(forms::MainForm& m, forms::SharedState& s, ui::Platform& platform) {
    // The editor, the arrange window and a settings file read mark the records changed.
    const bool recordsChanged = s.customdirty == 1;
    checksave(m, s);
    if (s.customdirty != 1) return;
    const bool missing = s.dataFileRead == forms::DataFileRead::Missing;
    // A file that exists is written over only for a change of the user's: a snapshot that reads
    // differently from the settings it gave is no reason to touch it.
    if (!missing && !recordsChanged && !settingsChangedSinceStart(m, s)) return;
    const std::string path = dataFilePath(s);
    const bool keepCopy = !forms::readWhole(s.dataFileRead);
    if (keepCopy && !platform.copyFile(path, s.startdir + "/" + std::string(kBackupName))) {
        ui::showCritical(platform, backupFailedMessage(platform.lastFileError().description));
        return;
    }
    if (!savecustom(m, s, platform)) {
        const ui::FileError error = platform.lastFileError();
        if (!missing && error.fault == ui::disk::Fault::ReadOnlyFile)
            ui::showCritical(platform, readOnlyFileMessage(error.description));
        else if (!missing && error.fault == ui::disk::Fault::ReadOnlyFolder)
            ui::showCritical(platform, readOnlyFolderMessage(error.description));
        else
            ui::showCritical(platform, std::string(kSaveFailure));
        return;
    }
    if (keepCopy) ui::showInfo(platform, backupKeptMessage());
}

}  // namespace files
