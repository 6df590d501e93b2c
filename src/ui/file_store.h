// Where the platform ports keep whole files: the local disk, or a store in memory that tests
// put behind the recording port to make a write fail as a full disk, a failed write or a failed
// rename would, without mounting anything.
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace ui {

// Why the last write failed: the system's error number and its text.
struct FileError {
    int number = 0;
    std::string description;
};

class FileStore {
  public:
    virtual ~FileStore() = default;
    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    // Replaces the file atomically: on any failure the old file is left as it was.
    virtual bool replace(const std::string& path, const std::string& content) = 0;
    const FileError& lastError() const { return lastError_; }

  protected:
    void fail(int number) const;
    mutable FileError lastError_;  // a failed read records its error too
};

// The local disk, through ui/disk.h.
class DiskFiles : public FileStore {
  public:
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool replace(const std::string& path, const std::string& content) override;
};

// Files as a map from path to content, with the faults a disk can have.
class MemoryFiles : public FileStore {
  public:
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool replace(const std::string& path, const std::string& content) override;

    std::map<std::string, std::string> files;
    // The bytes the store holds in all: a write that would need more fails as a full disk.
    std::size_t capacity = std::numeric_limits<std::size_t>::max();
    bool failWrite = false;   // the temporary file cannot be written (EIO)
    bool failRename = false;  // the temporary file cannot be renamed over the target (EACCES)
};

}  // namespace ui
