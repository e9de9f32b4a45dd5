/*
 * Appends lines to a bounded file and keeps one older part beside it. Append opens the file on
 * first use, and Open trims a torn tail and measures what is left; Rotate moves a full file aside
 * and opens a new one. An _fd of -1 means closed, which makes the next Append go through Open
 * again.
 */
#include "engine/system/line_outbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/system/file_io.h"

namespace engine {

namespace {
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Where the last whole line of the open file ends (0 when it holds none).
bool EndOfLastLine(int fd, size_t size, size_t& end) {
    char chunk[4096];
    // Searches backwards, so a file that ends in a newline needs one read. A 5000-byte file is
    // read as bytes 904 to 4999, then 0 to 903.
    size_t pos = size;
    while (pos > 0) {
        size_t n = pos < sizeof chunk ? pos : sizeof chunk;
        ssize_t got = ::pread(fd, chunk, n, static_cast<off_t>(pos - n));
        if (got != static_cast<ssize_t>(n)) return false;
        for (size_t i = n; i > 0; --i) {
            if (chunk[i - 1] == '\n') {
                // One past the newline: with pos and n both 10 and the newline at index 6, i is 7
                // and end is 7.
                end = pos - n + i;
                return true;
            }
        }
        pos -= n;
    }
    end = 0;
    return true;
}
}  // namespace

LineOutbox::LineOutbox(std::string path, size_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

LineOutbox::~LineOutbox() { CloseFile(); }

void LineOutbox::CloseFile() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

bool LineOutbox::Open(std::string& error) {
    // Non-blocking, so a FIFO put in the file's place cannot stall the game.
    int fd = ::open(_path.c_str(),
                    O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot open", _path);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = _path + " is not a regular file";
        ::close(fd);
        return false;
    }
    // For a file holding "ab\ncd" size is 5 and end becomes 3, so the last two bytes are cut off
    // below.
    size_t size = static_cast<size_t>(st.st_size);
    size_t end = size;
    if (size > 0 && !EndOfLastLine(fd, size, end)) {
        error = ErrnoText("cannot read", _path);
        ::close(fd);
        return false;
    }
    // A line cut short by a crash is dropped, so the next line starts on a line of its own.
    if (end != size && ::ftruncate(fd, static_cast<off_t>(end)) != 0) {
        error = ErrnoText("cannot repair", _path);
        ::close(fd);
        return false;
    }
    // Set only once every step has succeeded, so a failed Open leaves the outbox closed.
    _fd = fd;
    _size = end;
    return true;
}

bool LineOutbox::Rotate(std::string& error) {
    // An open descriptor would follow the file to its new name, and later lines would land in the
    // older part.
    CloseFile();
    if (::rename(_path.c_str(), rotatedPath().c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText("cannot rotate", _path);
        return false;
    }
    return Open(error);
}

bool LineOutbox::Append(std::string_view line, std::string& error) {
    if (line.find('\n') != std::string_view::npos) {
        error = "a line for " + _path + " holds a line break";
        return false;
    }
    std::string bytes(line);
    bytes += '\n';
    // The newline counts: with a bound of 10, a line of 9 bytes fits and one of 10 is refused.
    // Without this test, rotating could not make room for such a line.
    if (bytes.size() > _maxBytes) {
        error = "a line of " + std::to_string(bytes.size()) + " bytes does not fit in " + _path;
        return false;
    }
    if (_fd < 0 && !Open(error)) return false;
    // A file may fill up exactly: at a bound of 100 with 90 used, 10 bytes still go in and 11
    // rotate first.
    if (_size + bytes.size() > _maxBytes && !Rotate(error)) return false;
    for (;;) {
        ssize_t n = ::write(_fd, bytes.data(), bytes.size());
        if (n == static_cast<ssize_t>(bytes.size())) break;
        if (n < 0 && errno == EINTR) continue;
        // A short write sets no errno, so one is supplied for the message. The rest is not sent in
        // a second write, as another run's line could land in between.
        if (n >= 0) errno = ENOSPC;
        error = ErrnoText("cannot write", _path);
        // A short write left a torn line: reopening cuts it off before the next one.
        CloseFile();
        return false;
    }
    _size += bytes.size();
    return true;
}

bool LineOutbox::Clear(std::string& error) {
    CloseFile();
    _size = 0;
    return FileIO::Remove(_path, error) && FileIO::Remove(rotatedPath(), error);
}

bool LineOutbox::ReadLines(const std::string& path, size_t maxBytes,
                           std::vector<std::string>& lines, std::string& error) {
    lines.clear();
    if (!FileIO::Exists(path)) return true;
    std::vector<uint8_t> bytes;
    if (!FileIO::ReadFile(path, maxBytes, bytes, error)) return false;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        // Only a newline completes a line, so "a\n\nb" gives "a" and an empty line, but not "b".
        lines.emplace_back(reinterpret_cast<const char*>(bytes.data()) + start, i - start);
        start = i + 1;
    }
    return true;
}

}  // namespace engine
