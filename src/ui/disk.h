// Whole-file access on the local disk, shared by both platform ports. Texts are Latin-1 bytes.
#pragma once

#include <optional>
#include <string>

namespace ui::disk {

// Why a replace failed, beside errno: the file itself may not be written, its folder takes no
// new file, or the writing or the renaming failed.
enum class Fault { None, ReadOnlyFile, ReadOnlyFolder, Write };

bool exists(const std::string& path);
// The size of a regular file, without reading it; errno tells why there is none.
std::optional<std::size_t> length(const std::string& path);
std::optional<std::string> read(const std::string& path);
// Writes through a temporary file beside the target, flushed to the disk, and renames it over
// the target; on any failure the temporary file is removed, the old file stays as it was and
// errno (and fault, when given) tell why. A symbolic link is written through: its target is
// replaced in the target's own folder. A file without write permission is not replaced.
bool replace(const std::string& path, const std::string& content, Fault* fault = nullptr);
// Copies a file byte for byte to `to`, replaced as above; a new copy is private to its owner
// when the file is.
bool copy(const std::string& from, const std::string& to, Fault* fault = nullptr);
// Removes the temporary files that a replace of `path` left when its process was killed: the
// regular files of its folder named as the file plus "." and six letters or digits, which no
// live replace holds.
void removeTemporaries(const std::string& path);
std::string currentDirectory();

}  // namespace ui::disk
