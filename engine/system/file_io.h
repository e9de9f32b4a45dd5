// Whole-file reads and crash-safe writes.
//
// WriteFileAtomic never leaves `path` missing or half written: the bytes go to a new file
// `path`.tmp in the same folder (whatever had that name is removed first, never followed), are
// flushed to the disk (fsync), and that file is renamed over `path` (atomic on POSIX file
// systems); the folder is flushed too so the rename survives power loss. Only a regular file is
// ever replaced. With a backup path, the file being replaced is first kept there (hard link, or
// a flushed copy where links are not supported), again through a rename, so the backup is
// always whole.
//
// ReadFile reads regular files only, and never follows a link in the last step of the path: a
// FIFO, a device or a directory is refused without being opened, so a read never blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace FileIO {
// Something has that name (a link counts, even one leading nowhere).
bool Exists(const std::string& path);
// Reads the whole file; fails without reading when it is larger than `maxBytes`.
bool ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
              std::string& error);
bool WriteFileAtomic(const std::string& path, const uint8_t* data, size_t size,
                     const std::string& backupPath, std::string& error);
// Deletes the file; a missing file is no error.
bool Remove(const std::string& path, std::string& error);
// Renames `path` to `stem` + "." + n (n from 1) using the first name that is free; an existing
// file is never replaced. Gives the new name.
bool MoveAside(const std::string& path, const std::string& stem, std::string& newPath,
               std::string& error);
}  // namespace FileIO

}  // namespace engine
