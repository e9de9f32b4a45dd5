// The one content folder of a run, chosen at start-up. Every read of shipped content goes
// through the catalogue made on it or through Path(); nothing else knows where content lives.
#pragma once

#include <string>

namespace engine {

namespace ContentRoot {

// Where a run may find its content, most explicit first.
struct Places {
    std::string option;      // --assets DIR
    std::string variable;    // $VARNHOLT_ASSETS
    std::string executable;  // the running executable; its ../share/varnholt/assets is the
                             // installed layout
    std::string buildTree;   // the source tree's assets/, only for an executable in a build tree
};

struct Choice {
    std::string folder;  // absolute; empty when none was usable
    std::string error;   // one line naming every place looked in, when none was usable
};

// The option when given, else the variable when set: either is final, a missing folder there
// is an error rather than a reason to look elsewhere. Otherwise the installed layout, then the
// build tree. A folder counts when its index.json can be opened.
Choice Choose(const Places& places);

// The places of this process: the variable, /proc/self/exe and the build tree it was built in.
Places ForThisRun(std::string option);

// The folder in force (empty until set) and a path inside it (empty while no folder is set).
const std::string& folder();
void SetFolder(std::string folder);
std::string Path(const std::string& relative);

}  // namespace ContentRoot

}  // namespace engine
