// Scratch paths in the system's temporary folder, named per process so that test runs from
// several checkouts on one machine never share, or delete, each other's files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// `stem` + "_<pid>" + `extension` ("" for a folder, ".png" for a picture, ...).
inline std::filesystem::path TempPath(std::string_view stem, std::string_view extension = "") {
    return std::filesystem::temp_directory_path() /
           (std::string(stem) + "_" + std::to_string(::getpid()) + std::string(extension));
}

// A folder for the running test: `prefix` and the test's name (a parameterised case's "/" as
// "_"), per process as above.
inline std::filesystem::path TestTempPath(std::string_view prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return TempPath(std::string(prefix) + name);
}

}  // namespace test
