/*
 * Two stores behind one interface: DiskFiles passes each call on to the functions of ui/disk.h,
 * and MemoryFiles answers from its map. A failed length, read, replace or copy returns nothing or
 * false and leaves its cause in lastError_ through fail(). Success does not clear that cause, so
 * it is meaningful only straight after a call that failed.
 */
#include "ui/file_store.h"

#include <cerrno>
#include <cstring>

#include "ui/disk.h"

namespace ui {

void FileStore::fail(int number, disk::Fault fault) const {
    lastError_ = {number, std::strerror(number), fault};
}

bool DiskFiles::exists(const std::string& path) const {
    return disk::exists(path);
}

std::optional<std::size_t> DiskFiles::length(const std::string& path) const {
    // Cleared first, so that a number left by some earlier call is not reported as the cause of
    // this failure.
    errno = 0;
    std::optional<std::size_t> bytes = disk::length(path);
    // EIO stands in when the disk call failed without setting errno, so a recorded failure never
    // carries the number 0.
    if (!bytes) fail(errno != 0 ? errno : EIO);
    return bytes;
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    errno = 0;
    std::optional<std::string> content = disk::read(path);
    if (!content) fail(errno != 0 ? errno : EIO);
    return content;
}

bool DiskFiles::replace(const std::string& path, const std::string& content) {
    errno = 0;
    disk::Fault fault = disk::Fault::None;
    if (disk::replace(path, content, &fault)) return true;
    fail(errno != 0 ? errno : EIO, fault);
    return false;
}

bool DiskFiles::copy(const std::string& from, const std::string& to) {
    errno = 0;
    disk::Fault fault = disk::Fault::None;
    if (disk::copy(from, to, &fault)) return true;
    fail(errno != 0 ? errno : EIO, fault);
    return false;
}

void DiskFiles::removeTemporaries(const std::string& path) {
    disk::removeTemporaries(path);
}

bool MemoryFiles::exists(const std::string& path) const {
    return files.count(path) != 0;
}

std::optional<std::size_t> MemoryFiles::length(const std::string& path) const {
    const auto it = files.find(path);
    if (it == files.end()) {
        fail(ENOENT);
        return std::nullopt;
    }
    return it->second.size();
}

std::optional<std::string> MemoryFiles::read(const std::string& path) const {
    const auto it = files.find(path);
    if (it == files.end()) {
        fail(ENOENT);
        return std::nullopt;
    }
    return it->second;
}

bool MemoryFiles::replace(const std::string& path, const std::string& content) {
    // The temporary file is written beside the old one, which still takes its room.
    std::size_t used = 0;
    for (const auto& [name, text] : files) used += text.size();
    // The first test keeps the unsigned subtraction from wrapping. With capacity 100 and 70 bytes
    // used, 40 new bytes fail (70 > 60), even when they would replace a file of 50.
    if (content.size() > capacity || used > capacity - content.size()) {
        fail(ENOSPC, disk::Fault::Write);
        return false;
    }
    // Tested after the room, so a full store reports ENOSPC whatever the two switches say.
    if (failWrite) {
        fail(EIO, disk::Fault::Write);
        return false;
    }
    if (failRename) {
        fail(EACCES, disk::Fault::Write);
        return false;
    }
    // The map changes only here, after every failure has returned, which keeps the old content
    // intact.
    files[path] = content;
    return true;
}

bool MemoryFiles::copy(const std::string& from, const std::string& to) {
    const std::optional<std::string> content = read(from);
    // A failed read has already recorded ENOENT, and replace is then not reached.
    return content && replace(to, *content);
}

void MemoryFiles::removeTemporaries(const std::string& path) {
    std::erase_if(files, [&path](const auto& entry) {
        const std::string& name = entry.first;
        // Seven is the dot and six characters: for "a.txt" (5) the entry "a.txt.Ab12Cd" (12) goes.
        return name.size() == path.size() + 7 && name.starts_with(path + ".");
    });
}

}  // namespace ui
