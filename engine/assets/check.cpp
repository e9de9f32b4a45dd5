#include "engine/assets/check.h"

#include <filesystem>
#include <memory>
#include <set>

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

AssetCheckResult CheckAssets(const std::string& folder) {
    AssetCheckResult result;
    std::unique_ptr<World> ownWorld;
    if (!World::current()) ownWorld = std::make_unique<World>();
    World& world = *World::current();

    AssetCatalogue catalogue(folder);
    if (!catalogue.indexOk()) {
        ++result.faults;  // already logged by the catalogue
        return result;
    }
    std::set<std::string> listed;
    for (const AssetEntry& entry : catalogue.entries()) {
        ++result.assets;
        listed.insert(entry.path);
        std::string error;
        Asset* asset = catalogue.LoadEntry(entry, &error);
        bool ok = asset != nullptr;
        catalogue.Release(asset);
        if (ok && (entry.kind == "template" || entry.kind == "scene"))
            ok = catalogue.TryBuild(entry, error);
        if (!ok) {
            Log::Error(error);
            ++result.faults;
        }
        world.Step(0);  // trial objects go away at the end of the frame
    }
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = std::filesystem::relative(it->path(), folder).generic_string();
        if (rel == "index.json" || rel == "README.md") continue;
        if (!listed.count(rel)) {
            Log::Error(folder + "/" + rel + ": not listed in index.json");
            ++result.faults;
        }
    }
    return result;
}

}  // namespace engine
