/*
 * Works out the folder for persistent files from an override or the environment, and creates
 * folders on request.
 */
#include "engine/system/storage.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
// A function-local static is built on first use, so the override can be set even during another
// file's static initialisation.
std::string& Override() {
    static std::string path;
    return path;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}
}  // namespace

std::string Storage::DefaultPersistentDataPath() {
    // The XDG rules say a relative value is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/varnholt";
    return HomeFolder() + "/.local/share/varnholt";
}

std::string Storage::persistentDataPath() {
    return Override().empty() ? DefaultPersistentDataPath() : Override();
}

void Storage::SetPersistentDataPathOverride(std::string path) { Override() = std::move(path); }

bool Storage::EnsureFolder(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return true;
    // create_directories also returns false when there was nothing to create, so success is judged
    // by the error code and a fresh check of the path.
    std::filesystem::create_directories(path, ec);
    if (!ec && std::filesystem::is_directory(path, ec)) return true;
    // Without an error code the path exists but is something else, such as a plain file.
    if (error) *error = ec ? ec.message() : std::string("not a folder");
    return false;
}

}  // namespace engine
