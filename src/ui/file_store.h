// Where the platform ports keep whole files: the local disk, or a store in memory that tests
// put behind the recording port to make a write fail as a full disk, a failed write or a failed
// rename would, without mounting anything.
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "ui/disk.h"

namespace ui {

// Why the last write failed: the system's error number and its text, and for a replace which
// part of it failed.
struct FileError {
    int number = 0;
    std::string description;
    disk::Fault fault = disk::Fault::None;
};

class FileStore {
  public:
    virtual ~FileStore() = default;
    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::size_t> length(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    // Replaces the file atomically: on any failure the old file is left as it was.
    virtual bool replace(const std::string& path, const std::string& content) = 0;
    // Copies a file byte for byte, the copy being replaced as by replace().
    virtual bool copy(const std::string& from, const std::string& to) = 0;
    // Removes what replacing `path` left behind in a process that was killed meanwhile.
    virtual void removeTemporaries(const std::string& path) = 0;
    const FileError& lastError() const { return lastError_; }

  protected:
    void fail(int number, disk::Fault fault = disk::Fault::None) const;
    mutable FileError lastError_;  // reads are const and fail too
};

// The local disk, through ui/disk.h.
class DiskFiles : public FileStore {
  public:
    bool exists(const std::string& path) const override;
    std::optional<std::size_t> length(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool replace(const std::string& path, const std::string& content) override;
    bool copy(const std::string& from, const std::string& to) override;
    void removeTemporaries(const std::string& path) override;
};

// Files as a map from path to content, with the faults a disk can have.
class MemoryFiles : public FileStore {
  public:
    bool exists(const std::string& path) const override;
    std::optional<std::size_t> length(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool replace(const std::string& path, const std::string& content) override;
    bool copy(const std::string& from, const std::string& to) override;
    // Removes the entries named as `path` plus "." and six characters.
    void removeTemporaries(const std::string& path) override;

    std::map<std::string, std::string> files;
    // The bytes the store holds in all: a write that would need more fails as a full disk.
    std::size_t capacity = std::numeric_limits<std::size_t>::max();
    bool failWrite = false;   // the temporary file cannot be written (EIO)
    bool failRename = false;  // the temporary file cannot be renamed over the target (EACCES)
};

}  // namespace ui
