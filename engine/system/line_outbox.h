// An append-only file of text lines, bounded in size, for records kept on this machine.
//
// Every line goes to the file with one write() on a descriptor opened with O_APPEND, so lines
// of any number of runs never interleave and a crash cuts at most the last line short. That
// torn tail is cut off when the file is next opened, and ReadLines never returns it. When a line
// would take the file past its bound, the file first becomes `path`.1 (replacing the older one)
// and a new file is started, so the two together never hold more than twice the bound.
//
// Only regular files are written: a link, a FIFO or a device at the path is refused, never
// followed or opened for writing. New files are readable by their owner only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineOutbox {
public:
    LineOutbox(std::string path, size_t maxBytes);
    ~LineOutbox();
    LineOutbox(const LineOutbox&) = delete;
    LineOutbox& operator=(const LineOutbox&) = delete;

    // Appends `line` and a newline; a line holding a newline, or longer than the bound, is
    // refused.
    bool Append(std::string_view line, std::string& error);
    // Deletes the file and its older part.
    bool Clear(std::string& error);

    const std::string& path() const { return _path; }
    std::string rotatedPath() const { return _path + ".1"; }
    size_t maxBytes() const { return _maxBytes; }

    // The whole lines of the file at `path`, oldest first; a missing file has none.
    static bool ReadLines(const std::string& path, size_t maxBytes, std::vector<std::string>& lines,
                          std::string& error);

private:
    bool Open(std::string& error);
    bool Rotate(std::string& error);
    void CloseFile();

    std::string _path;
    size_t _maxBytes;
    int _fd = -1;
    size_t _size = 0;
};

}  // namespace engine
