#include "engine/system/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    int get() const { return _fd; }
    // Close and report the error close() gives (delayed write errors show up here).
    bool Close() {
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void SyncFolder(const std::string& path) {
    int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The temporary is always a new file: whatever had its name (a link planted there, a FIFO, a
// file linked elsewhere) is removed, never followed, truncated or reused.
bool WriteAndSync(const std::string& path, const uint8_t* data, size_t size, struct stat& written,
                  std::string& error) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText("cannot remove the old", path);
        return false;
    }
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        error = ErrnoText("cannot create", path);
        return false;
    }
    if (!WriteAll(fd.get(), data, size)) {
        error = ErrnoText("cannot write", path);
        return false;
    }
    if (::fsync(fd.get()) != 0) {
        error = ErrnoText("cannot flush", path);
        return false;
    }
    if (::fstat(fd.get(), &written) != 0) {
        error = ErrnoText("cannot stat", path);
        return false;
    }
    if (!fd.Close()) {
        error = ErrnoText("cannot close", path);
        return false;
    }
    return true;
}

// True when `path` still names the file that was written (nobody swapped it since).
bool IsSameFile(const std::string& path, const struct stat& written) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && st.st_dev == written.st_dev &&
           st.st_ino == written.st_ino;
}

// Keeps the current contents of `path` at `backupPath` without a moment where either is partial.
// Only a regular file is kept: a link there is not ours to copy.
void KeepBackup(const std::string& path, const std::string& backupPath) {
    if (!IsRegularFile(path)) return;
    std::string staged = backupPath + ".tmp";
    ::unlink(staged.c_str());
    struct stat written;
    if (::link(path.c_str(), staged.c_str()) != 0 || ::lstat(staged.c_str(), &written) != 0) {
        std::vector<uint8_t> bytes;
        std::string ignored;
        if (!FileIO::ReadFile(path, size_t(1) << 30, bytes, ignored) ||
            !WriteAndSync(staged, bytes.data(), bytes.size(), written, ignored)) {
            ::unlink(staged.c_str());
            return;
        }
    }
    if (!IsSameFile(staged, written) || ::rename(staged.c_str(), backupPath.c_str()) != 0)
        ::unlink(staged.c_str());
}
}  // namespace

bool FileIO::Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool FileIO::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                      std::string& error) {
    out.clear();
    auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        return false;
    };
    // Looked at before it is opened: opening a FIFO or a device can block or act on it.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Whatever took the name in the meantime is checked again on the open file.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(std::string("cannot read: ") + std::strerror(errno));
        }
        if (n == 0) break;  // shrank while reading
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return true;
}

bool FileIO::WriteFileAtomic(const std::string& path, const uint8_t* data, size_t size,
                             const std::string& backupPath, std::string& error) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = path + ": not a regular file";
        return false;
    }
    std::string temporary = path + ".tmp";
    struct stat written;
    if (!WriteAndSync(temporary, data, size, written, error)) {
        if (IsRegularFile(temporary)) ::unlink(temporary.c_str());
        return false;
    }
    if (!backupPath.empty()) KeepBackup(path, backupPath);
    if (!IsSameFile(temporary, written)) {
        error = temporary + " was replaced while it was written";
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

bool FileIO::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = ErrnoText("cannot delete", path);
    return false;
}

bool FileIO::MoveAside(const std::string& path, const std::string& stem, std::string& newPath,
                       std::string& error) {
    for (int n = 1; n < 100000; ++n) {
        std::string candidate = stem + "." + std::to_string(n);
        // link() fails when the name is taken, so nothing is ever replaced.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            SyncFolder(path);
            newPath = candidate;
            return true;
        }
        if (errno == EEXIST) continue;
        // No hard links here: fall back to a rename to a name checked free (one process only).
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK) {
            if (Exists(candidate)) continue;
            if (::rename(path.c_str(), candidate.c_str()) == 0) {
                SyncFolder(path);
                newPath = candidate;
                return true;
            }
        }
        error = ErrnoText("cannot move aside", path);
        return false;
    }
    error = "no free name to move " + path + " aside";
    return false;
}

}  // namespace engine
