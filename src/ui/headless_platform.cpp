/*
 * File calls of the port without a screen: each path is first made absolute by resolve() and then
 * handed to disk_, which also keeps the error of a failed call.
 */
#include "ui/headless_platform.h"

namespace ui {

std::string HeadlessPlatform::resolve(const std::string& path) const {
    // In directory "/home", "b.txt" becomes "/home/b.txt", while "/tmp/b.txt" stays as it is.
    if (!path.empty() && path.front() == '/') return path;
    return directory_ + "/" + path;
}

bool HeadlessPlatform::exists(const std::string& path) const {
    return disk_.exists(resolve(path));
}

std::optional<std::size_t> HeadlessPlatform::fileLength(const std::string& path) const {
    // An empty path would otherwise resolve to the directory itself.
    if (path.empty()) return std::nullopt;
    return disk_.length(resolve(path));
}

std::optional<std::string> HeadlessPlatform::readFile(const std::string& path) const {
    return disk_.read(resolve(path));
}

bool HeadlessPlatform::writeFile(const std::string& path, const std::string& content) {
    return disk_.replace(resolve(path), content);
}

bool HeadlessPlatform::copyFile(const std::string& from, const std::string& to) {
    return disk_.copy(resolve(from), resolve(to));
}

void HeadlessPlatform::removeTemporaries(const std::string& path) {
    disk_.removeTemporaries(resolve(path));
}

}  // namespace ui
