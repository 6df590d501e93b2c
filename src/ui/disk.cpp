#include "ui/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <functional>
#include <vector>

namespace ui::disk {

namespace {

// Keeps errno across a clean-up, so that the caller reports why, not what the clean-up did.
struct KeepErrno {
    int saved = errno;
    ~KeepErrno() { errno = saved; }
};

bool writeAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names, through any symbolic links (a link to a missing file names
// that missing file), so that a save replaces the target and leaves the link a link.
std::string finalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> buf(PATH_MAX);
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n <= 0) return path;
        std::string target(buf.data(), static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
}

bool deniesWriting(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

void setFault(Fault* fault, Fault f) {
    if (fault) *fault = f;
}

// The whole replace, with `fill` writing the new content into the temporary file.
bool replaceWith(const std::string& path, const std::function<bool(int)>& fill,
                 std::optional<mode_t> newMode, Fault* fault) {
    setFault(fault, Fault::None);
    const std::string target = finalTarget(path);
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed && S_ISREG(st.st_mode)) {
        // A file its owner made read-only is kept: a rename would replace it all the same.
        const int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) {
            setFault(fault, deniesWriting(errno) ? Fault::ReadOnlyFile : Fault::Write);
            return false;
        }
        ::close(probe);
    }
    std::string pattern = target + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        setFault(fault, deniesWriting(errno) ? Fault::ReadOnlyFolder : Fault::Write);
        return false;
    }
    const std::string temp(name.data());
    // Held until the file is renamed or removed: the next start's clean-up leaves it alone.
    ::flock(fd, LOCK_EX);
    // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
    mode_t mode = 0;
    if (newMode) {
        mode = *newMode;
    } else if (existed) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && fill(fd) && ::fsync(fd) == 0;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    {
        KeepErrno keep;
        if (!ok) ::unlink(temp.c_str());
        ::close(fd);
    }
    if (!ok) setFault(fault, Fault::Write);
    return ok;
}

bool isTemporaryName(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.')
        return false;
    for (std::size_t i = base.size() + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::size_t> length(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    return static_cast<std::size_t>(st.st_size);
}

std::optional<std::string> read(const std::string& path) {
    if (!length(path)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    std::vector<char> buf(1 << 16);
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        content.append(buf.data(), static_cast<std::size_t>(n));
    }
    KeepErrno keep;
    ::close(fd);
    if (!ok) return std::nullopt;
    return content;
}

bool replace(const std::string& path, const std::string& content, Fault* fault) {
    return replaceWith(
        path, [&content](int fd) { return writeAll(fd, content.data(), content.size()); },
        std::nullopt, fault);
}

bool copy(const std::string& from, const std::string& to, Fault* fault) {
    setFault(fault, Fault::Write);
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    const int source = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (source < 0) return false;
    auto fill = [source](int fd) {
        std::vector<char> buf(1 << 16);
        for (;;) {
            const ssize_t n = ::read(source, buf.data(), buf.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n == 0;
            if (!writeAll(fd, buf.data(), static_cast<std::size_t>(n))) return false;
        }
    };
    // Readable and writable by its owner, so that the next copy can replace it.
    const bool ok = replaceWith(to, fill, (st.st_mode & 0666) | 0600, fault);
    KeepErrno keep;
    ::close(source);
    return ok;
}

void removeTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string base =
        path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, base)) continue;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Opened for the lock only, whichever way its permissions allow.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::openat(dirFd, name.c_str(), O_RDONLY | flags);
        if (fd < 0) fd = ::openat(dirFd, name.c_str(), O_WRONLY | flags);
        if (fd < 0) continue;
        // A replace still running holds its lock; a killed one holds none.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(dirFd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

std::string currentDirectory() {
    std::vector<char> buf(PATH_MAX);
    if (::getcwd(buf.data(), buf.size()) == nullptr) return ".";
    return buf.data();
}

}  // namespace ui::disk
