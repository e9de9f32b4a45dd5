// `varnholt --check-saves`: reads every save file of the storage folder and reports each
// record as fine, recovered from its backup, or moved aside (repairing as a normal load does).
#pragma once

#include <ostream>
#include <string>

namespace varnholt {

// Returns the exit code: 0 when every present record was fine, 1 otherwise.
int CheckSaves(const std::string& storagePath, std::ostream& out);
// The command: checks the persistent data folder in force, printing to standard output.
int RunCheckSavesCommand();

}  // namespace varnholt
