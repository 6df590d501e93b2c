/*
 * Backs FileStore with the real disk or with a map in memory, noting the reason for a failed write
 * in lastError_. A later success does not clear that record.
 */
#include "ui/file_store.h"

#include <cerrno>
#include <cstring>

#include "ui/disk.h"

namespace ui {

void FileStore::fail(int number) const {
    lastError_ = {number, std::strerror(number)};
}

bool DiskFiles::exists(const std::string& path) const {
    return disk::exists(path);
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    // Cleared so that an error left by an earlier call is not reported; EIO stands in when the
    // failure set none.
    errno = 0;
    std::optional<std::string> text = disk::read(path);
    if (!text) fail(errno != 0 ? errno : EIO);
    return text;
}

bool DiskFiles::replace(const std::string& path, const std::string& content) {
    errno = 0;
    if (disk::replace(path, content)) return true;
    fail(errno != 0 ? errno : EIO);
    return false;
}

bool MemoryFiles::exists(const std::string& path) const {
    return files.count(path) != 0;
}

std::optional<std::string> MemoryFiles::read(const std::string& path) const {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemoryFiles::replace(const std::string& path, const std::string& content) {
    // The temporary file is written beside the old one, which still takes its room.
    std::size_t used = 0;
    for (const auto& [name, text] : files) used += text.size();
    // Testing the size first keeps the unsigned subtraction from wrapping. With capacity 100 and
    // 60 used, 50 more bytes fail because 60 exceeds 100 - 50.
    if (content.size() > capacity || used > capacity - content.size()) {
        fail(ENOSPC);
        return false;
    }
    if (failWrite) {
        fail(EIO);
        return false;
    }
    if (failRename) {
        fail(EACCES);
        return false;
    }
    files[path] = content;
    return true;
}

}  // namespace ui
