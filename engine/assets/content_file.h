// Reading a content file: only a regular file (never a FIFO or a device, so a read never
// blocks), no larger than any content needs, and, inside a content folder, only where the
// file really is inside that folder once every link is resolved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

constexpr size_t kMaxContentFileBytes = size_t(64) << 20;

// `folder` empty: `path` may be anywhere. The error names `path`.
bool ReadContentFile(const std::string& folder, const std::string& path, std::vector<uint8_t>& out,
                     std::string& error);
bool ReadContentText(const std::string& folder, const std::string& path, std::string& out,
                     std::string& error);

}  // namespace engine
