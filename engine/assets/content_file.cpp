/*
 * Resolves a path to its real location first, then tests and reads that location, so links and
 * ".." count by where they lead. The text form goes through the byte form and shares its checks.
 */
#include "engine/assets/content_file.h"

#include <limits.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include "engine/system/file_io.h"

namespace engine {

namespace {
bool RealPath(const std::string& path, std::string& out, std::string& error) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    out = resolved;
    return true;
}
}  // namespace

bool ReadContentFile(const std::string& folder, const std::string& path, std::vector<uint8_t>& out,
                     std::string& error) {
    // Cleared first, so a path that is refused leaves no old bytes behind; ReadContentText instead
    // leaves its `out` untouched on failure.
    out.clear();
    std::string real, root;
    if (!RealPath(path, real, error)) return false;
    if (!folder.empty()) {
        if (!RealPath(folder, root, error)) return false;
        // The closing slash keeps "/data/content2/a" from passing as inside "/data/content". The
        // root "/" already ends in one.
        if (root != "/") root += '/';
        if (real.compare(0, root.size(), root) != 0) {
            error = path + ": leads out of the content folder";
            return false;
        }
    }
    std::string why;
    if (!FileIO::ReadFile(real, kMaxContentFileBytes, out, why)) {
        // Named as asked for, not as resolved.
        error =
            why.compare(0, real.size() + 1, real + ":") == 0 ? path + why.substr(real.size()) : why;
        return false;
    }
    return true;
}

bool ReadContentText(const std::string& folder, const std::string& path, std::string& out,
                     std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadContentFile(folder, path, bytes, error)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace engine
