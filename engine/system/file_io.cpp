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

bool WriteAndSync(const std::string& path, const uint8_t* data, size_t size, std::string& error) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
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
    if (!fd.Close()) {
        error = ErrnoText("cannot close", path);
        return false;
    }
    return true;
}

// Keeps the current contents of `path` at `backupPath` without a moment where either is partial.
void KeepBackup(const std::string& path, const std::string& backupPath) {
    std::string staged = backupPath + ".tmp";
    ::unlink(staged.c_str());
    if (::link(path.c_str(), staged.c_str()) != 0) {
        std::vector<uint8_t> bytes;
        std::string ignored;
        if (!FileIO::ReadFile(path, size_t(1) << 30, bytes, ignored) ||
            !WriteAndSync(staged, bytes.data(), bytes.size(), ignored)) {
            ::unlink(staged.c_str());
            return;
        }
    }
    if (::rename(staged.c_str(), backupPath.c_str()) != 0) ::unlink(staged.c_str());
}
}  // namespace

bool FileIO::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool FileIO::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                      std::string& error) {
    out.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = ErrnoText("cannot open", path);
        return false;
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        error = ErrnoText("cannot stat", path);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + " is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText("cannot read", path);
            return false;
        }
        if (n == 0) break;  // shrank while reading
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return true;
}

bool FileIO::WriteFileAtomic(const std::string& path, const uint8_t* data, size_t size,
                             const std::string& backupPath, std::string& error) {
    std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, data, size, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (!backupPath.empty() && Exists(path)) KeepBackup(path, backupPath);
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
