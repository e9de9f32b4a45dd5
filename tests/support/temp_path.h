// Scratch paths in the system's temporary folder, named per process so that test runs from
// several checkouts on one machine never share, or delete, each other's files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// `stem` + "_<pid>" + `extension` ("" for a folder, ".png" for a picture, ...).
inline std::filesystem::path TempPath(std::string_view stem, std::string_view extension = "") {
    return std::filesystem::temp_directory_path() /
           (std::string(stem) + "_" + std::to_string(::getpid()) + std::string(extension));
}

}  // namespace test
