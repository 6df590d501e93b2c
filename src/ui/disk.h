// Whole-file access on the local disk, shared by both platform ports. Texts are Latin-1 bytes.
#pragma once

#include <optional>
#include <string>

namespace ui::disk {

bool exists(const std::string& path);
// The size of a regular file, without reading it.
std::optional<std::size_t> length(const std::string& path);
std::optional<std::string> read(const std::string& path);
// Writes through a temporary file beside the target, flushed to the disk, and renames it over
// the target; on any failure the temporary file is removed, the old file stays as it was and
// errno tells why.
bool replace(const std::string& path, const std::string& content);
std::string currentDirectory();

}  // namespace ui::disk
