// Things a hostile user or a broken machine leaves where a file is expected, and a small full
// disk to write on.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

enum class eHostileKind { None, SymbolicLink, HardLink, Fifo, Directory, Device, HugeSparseFile };

inline const char* NameOf(eHostileKind kind) {
    switch (kind) {
        case eHostileKind::SymbolicLink: return "symbolic link";
        case eHostileKind::HardLink: return "hard link";
        case eHostileKind::Fifo: return "FIFO";
        case eHostileKind::Directory: return "directory";
        case eHostileKind::Device: return "device";
        case eHostileKind::HugeSparseFile: return "huge sparse file";
        default: return "none";
    }
}

// `text` as a test name: letters and digits, the rest as '_'.
inline std::string CaseName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

// A file outside the folder under test, which must come through every case as it was.
class Victim {
public:
    Victim() {
        char pattern[] = "/tmp/varnholt-victim-XXXXXX";
        if (mkdtemp(pattern)) _dir = pattern;
        std::ofstream(path(), std::ios::binary) << kContents;
    }
    ~Victim() { std::filesystem::remove_all(_dir); }
    Victim(const Victim&) = delete;
    std::string path() const { return _dir + "/victim"; }
    bool untouched() const {
        std::ifstream in(path(), std::ios::binary);
        std::string now(std::istreambuf_iterator<char>(in), {});
        return now == kContents && std::filesystem::is_regular_file(path()) &&
               std::distance(std::filesystem::directory_iterator(_dir),
                             std::filesystem::directory_iterator()) == 1;
    }

private:
    static constexpr const char* kContents = "precious bytes that are nobody's save\n";
    std::string _dir;
};

// Puts a `kind` at `path` (links lead to the victim). Empty when done, else why it cannot be
// made here (the case is then skipped).
inline std::string Plant(eHostileKind kind, const std::string& path, const Victim& victim) {
    std::filesystem::remove_all(path);
    switch (kind) {
        case eHostileKind::SymbolicLink:
            if (symlink(victim.path().c_str(), path.c_str()) == 0) return "";
            break;
        case eHostileKind::HardLink:
            if (link(victim.path().c_str(), path.c_str()) == 0) return "";
            return "no hard links across these folders";
        case eHostileKind::Fifo:
            if (mkfifo(path.c_str(), 0644) == 0) return "";
            break;
        case eHostileKind::Directory:
            if (mkdir(path.c_str(), 0755) == 0) return "";
            break;
        case eHostileKind::Device:
            // The same device as /dev/zero: endless bytes when read.
            if (mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0) return "";
            return "device nodes need root";
        case eHostileKind::HugeSparseFile: {
            int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            bool made = fd >= 0 && ftruncate(fd, off_t(64) << 30) == 0;
            if (fd >= 0) close(fd);
            if (made) return "";
            return "this file system has no sparse files";
        }
        default: return "";
    }
    return std::string("cannot make a ") + NameOf(kind);
}

// A tiny file system of its own, so a write can run out of room. Needs root; `reason()` says why
// it is missing otherwise.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes) {
        char pattern[] = "/tmp/varnholt-disk-XXXXXX";
        if (!mkdtemp(pattern)) return;
        _dir = pattern;
        std::string options = "size=" + std::to_string(bytes);
        if (geteuid() != 0)
            _reason = "a small file system can only be mounted as root";
        else if (mount("tmpfs", _dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
            _reason = "cannot mount a small file system here";
        else
            _mounted = true;
    }
    ~SmallDisk() {
        if (_mounted) umount2(_dir.c_str(), MNT_DETACH);
        std::filesystem::remove_all(_dir);
    }
    SmallDisk(const SmallDisk&) = delete;
    bool mounted() const { return _mounted; }
    const std::string& reason() const { return _reason; }
    const std::string& dir() const { return _dir; }
    // Takes the room that is left.
    void Fill() const {
        std::ofstream out(_dir + "/filler", std::ios::binary);
        std::string block(4096, 'x');
        while (out.write(block.data(), block.size())) {
        }
        out.close();
        // Whatever partial page is left goes too.
        int fd = open((_dir + "/filler-tail").c_str(), O_WRONLY | O_CREAT, 0644);
        while (fd >= 0 && write(fd, "x", 1) == 1) {
        }
        if (fd >= 0) close(fd);
    }

private:
    std::string _dir, _reason;
    bool _mounted = false;
};

}  // namespace test
