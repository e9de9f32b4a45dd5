/*
 * Picks the folder that shipped content is read from and keeps it for the process. ForThisRun
 * gathers the places, Choose turns them into one folder or one error line without touching the
 * stored value, and SetFolder stores the result that Path joins names to.
 */
#include "engine/system/content_root.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct Candidate {
    std::string folder;
    const char* source;
};

bool Usable(const std::string& folder) {
    std::error_code ec;
    fs::path index = fs::path(folder) / "index.json";
    if (!fs::is_regular_file(index, ec)) return false;
    // Opening the file also rules out an index.json that exists but cannot be read by this user.
    return std::ifstream(index).good();
}

// Falls back to the folder as given when no absolute path can be formed. The ".." steps are
// resolved as text, without following links: "/opt/g/bin/../share" becomes "/opt/g/share".
std::string Absolute(const std::string& folder) {
    std::error_code ec;
    fs::path path = fs::absolute(folder, ec);
    return (ec ? fs::path(folder) : path).lexically_normal().string();
}

std::string Looked(const std::vector<Candidate>& candidates) {
    std::string text = "looked in";
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) text += i + 1 == candidates.size() ? " and" : ",";
        text += " '" + candidates[i].folder + "' (" + candidates[i].source + ")";
    }
    return text;
}

bool Inside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    fs::path f = fs::weakly_canonical(file, ec), d = fs::weakly_canonical(folder, ec);
    if (ec || d.empty()) return false;
    // Compares whole path components, so /a/build2 is not inside /a/build. The folder itself does
    // not count either, because nothing of the file's path is left after it.
    auto [end, rest] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
    return end == d.end() && rest != f.end();
}

std::string& Current() {
    static std::string folder;
    return folder;
}

}  // namespace

ContentRoot::Choice ContentRoot::Choose(const Places& places) {
    std::vector<Candidate> candidates;
    if (!places.option.empty())
        candidates.push_back({Absolute(places.option), "--assets"});
    else if (!places.variable.empty())
        candidates.push_back({Absolute(places.variable), "VARNHOLT_ASSETS"});
    else {
        if (!places.executable.empty()) {
            // An executable at /opt/g/bin/game gives /opt/g/share/varnholt/assets.
            fs::path bin = fs::path(places.executable).parent_path();
            candidates.push_back(
                {Absolute((bin / "../share/varnholt/assets").string()), "installed"});
        }
        if (!places.buildTree.empty())
            candidates.push_back({Absolute(places.buildTree), "build tree"});
    }
    for (const Candidate& c : candidates)
        if (Usable(c.folder)) return {c.folder, {}};
    if (candidates.empty())
        return {{}, "no content folder: none was named and the executable is unknown"};
    return {{}, "no readable content folder (index.json): " + Looked(candidates)};
}

ContentRoot::Places ContentRoot::ForThisRun(std::string option) {
    Places places;
    places.option = std::move(option);
    // The null test is needed because a std::string cannot be assigned from null. A variable set
    // to nothing counts as unset, since Choose tests for an empty string.
    if (const char* variable = std::getenv("VARNHOLT_ASSETS")) places.variable = variable;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.executable = self.string();
    // A build tree keeps running on the sources' content; an installed copy never looks there.
    if (!ec && Inside(self, VARNHOLT_BUILD_DIR)) places.buildTree = VARNHOLT_SOURCE_ASSETS_DIR;
    return places;
}

const std::string& ContentRoot::folder() { return Current(); }

void ContentRoot::SetFolder(std::string folder) { Current() = std::move(folder); }

std::string ContentRoot::Path(const std::string& relative) {
    if (Current().empty()) return {};
    return (fs::path(Current()) / relative).string();
}

}  // namespace engine
