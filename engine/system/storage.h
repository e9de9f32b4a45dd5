// Where the game keeps its files on this machine.
#pragma once

#include <string>

namespace engine {

namespace Storage {
// $XDG_DATA_HOME/varnholt when that variable holds an absolute path, else
// ~/.local/share/varnholt (home from $HOME, else the password database). Not created.
std::string DefaultPersistentDataPath();
// The persistent data folder in force: the override when one is set, else the default.
std::string persistentDataPath();
// Set from the command line (--data-dir); an empty text removes the override.
void SetPersistentDataPathOverride(std::string path);
// Creates the folder and its parents when missing; false with a reason otherwise.
bool EnsureFolder(const std::string& path, std::string* error = nullptr);
}  // namespace Storage

}  // namespace engine
