/*
 * Loads the catalogue's entries one after another and, from the tables among them, collects the
 * addresses they name together with their places. Names are resolved only after that walk, against
 * the catalogue and the awaited list, and a last pass compares the folder's files with the paths
 * the index gave. A failing asset is counted and the walk goes on, so one run reports the faults
 * of many assets; an unusable index ends the check at once.
 */
#include "engine/assets/check.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/assets/asset_handle.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

struct NamedPlace {
    std::string address;
    std::string where;  // "<file>: <JSON pointer>"
};

// Every address that `value` names, with its place.
void CollectNames(const Value& value, const AssetCheckOptions& options, const std::string& file,
                  std::string& pointer, std::vector<NamedPlace>& out) {
    // `pointer` is one buffer shared by the whole recursion: each step appends its segment and
    // cuts back to the old length afterwards, so siblings start from the same prefix. For
    // {"drops": [{"asset": "Coin"}]} the buffer grows to "/drops", then "/drops/0", which is the
    // place recorded for Coin.
    if (value.isArray()) {
        for (size_t i = 0; i < value.items().size(); ++i) {
            size_t length = pointer.size();
            pointer += "/" + std::to_string(i);
            CollectNames(value.items()[i], options, file, pointer, out);
            pointer.resize(length);
        }
        return;
    }
    if (!value.isObject()) return;
    const Value* reference = value.Find("asset");
    // Only an object whose sole member is "asset" is a reference. With a second member it is
    // walked as an ordinary object, and its "asset" string then counts only if a rule covers that
    // key.
    if (reference && reference->isString() && value.members().size() == 1) {
        out.push_back({reference->asString(), file + ": " + (pointer.empty() ? "/" : pointer)});
        return;
    }
    for (const auto& [key, member] : value.members()) {
        size_t length = pointer.size();
        pointer += "/" + EscapePointerSegment(key);
        // An empty string names nothing, so no suffix is tried on it. With the suffixes "" and
        // "_Open", the value "Door" yields the two addresses "Door" and "Door_Open", both at the
        // same place.
        if (member.isString() && !member.asString().empty())
            for (const NamedAddress& rule : options.namedAddresses)
                if (rule.key == key)
                    for (const std::string& suffix : rule.suffixes)
                        out.push_back({member.asString() + suffix, file + ": " + pointer});
        CollectNames(member, options, file, pointer, out);
        pointer.resize(length);
    }
}

// The awaited file's addresses; false (and the reason) when it is not {"addresses": [...]}.
bool ReadAwaited(const std::string& path, std::set<std::string>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Value document;
    if (!ParseJson(text.str(), document, error)) return false;
    const Value* addresses = document.Find("addresses");
    if (!addresses || !addresses->isArray()) {
        error = "/addresses: expected an array of addresses";
        return false;
    }
    // Addresses before a bad entry stay in `out` when this fails, and ResolveNames still treats
    // them as awaited. The error texts carry no file name; the caller puts it in front.
    for (size_t i = 0; i < addresses->items().size(); ++i) {
        const Value& address = addresses->items()[i];
        // insert() answers false in `second` for a duplicate, so one test covers both a non-string
        // and a repeated address.
        if (!address.isString() || !out.insert(address.asString()).second) {
            error = "/addresses/" + std::to_string(i) + ": expected an address not listed before";
            return false;
        }
    }
    return true;
}

// Logging and counting happen together, which keeps the number of faults in step with the error
// lines.
void Fault(AssetCheckResult& result, const std::string& line) {
    Log::Error(line);
    ++result.faults;
}

// Names that resolve to nothing are faults, unless awaited; awaited addresses must be missing
// and named.
void ResolveNames(const std::vector<NamedPlace>& names, const AssetCatalogue& catalogue,
                  const std::set<std::string>& awaited, const std::string& awaitedPath,
                  AssetCheckResult& result) {
    // Holds the awaited addresses that some table names and the catalogue lacks, the one state in
    // which a listed address is no fault. The second loop needs the complete set, so it can only
    // run after the first has seen all names. An unresolved address named in three places gives
    // three faults, one for each place.
    std::set<std::string> awaitedNamed;
    for (const NamedPlace& name : names) {
        if (catalogue.Find(name.address)) continue;
        if (awaited.count(name.address))
            awaitedNamed.insert(name.address);
        else
            Fault(result, name.where + ": no asset '" + name.address + "' in the catalogue");
    }
    for (const std::string& address : awaited) {
        if (catalogue.Find(address))
            Fault(result, awaitedPath + ": '" + address + "' exists now: take it off the list");
        else if (!awaitedNamed.count(address))
            Fault(result, awaitedPath + ": no table names '" + address + "'");
    }
}

}  // namespace

AssetCheckResult CheckAssets(const std::string& folder, const AssetCheckOptions& options) {
    AssetCheckResult result;
    std::unique_ptr<World> ownWorld;
    // The next line dereferences World::current(), so it relies on a new World becoming the
    // current one. Declared before the catalogue, this world is also destroyed after it.
    if (!World::current()) ownWorld = std::make_unique<World>();
    World& world = *World::current();

    AssetCatalogue catalogue(folder);
    if (!catalogue.indexOk()) {
        ++result.faults;  // already logged by the catalogue
        return result;
    }
    std::set<std::string> listed;
    std::vector<NamedPlace> names;
    for (const AssetEntry& entry : catalogue.entries()) {
        ++result.assets;
        listed.insert(entry.path);
        std::string error;
        AssetHandle<Asset> asset(catalogue, catalogue.LoadEntry(entry, &error));
        bool ok = asset.valid();
        // The folder is matched as a plain text prefix, so the closing slash matters: "defs" would
        // also take in "defs_old/a.json", while "defs/" does not.
        if (auto* text = dynamic_cast<TextAsset*>(asset.get());
            text && !options.tablesFolder.empty() && entry.path.starts_with(options.tablesFolder)) {
            std::string pointer;
            CollectNames(text->json, options, folder + "/" + entry.path, pointer, names);
        }
        // The collected names are strings of their own, so nothing in `names` points into the
        // asset being let go here.
        asset.Reset();
        // An asset that failed to load is not built, so it gives one fault and `error` keeps the
        // reason of the load.
        if (ok && (entry.kind == "template" || entry.kind == "scene"))
            ok = catalogue.TryBuild(entry, error);
        if (!ok) Fault(result, error);
        world.Step(0);  // trial objects go away at the end of the frame
    }

    std::set<std::string> awaited;
    std::string awaitedPath = folder + "/" + options.awaitedFile;
    // The name is tested first because an empty one would make `awaitedPath` the folder itself,
    // which exists. A named file that is absent is no fault and leaves the list empty.
    if (!options.awaitedFile.empty() && std::filesystem::exists(awaitedPath)) {
        std::string error;
        if (ReadAwaited(awaitedPath, awaited, error))
            result.awaited = static_cast<int>(awaited.size());
        else
            Fault(result, awaitedPath + ": " + error);
    }
    ResolveNames(names, catalogue, awaited, awaitedPath, result);

    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = std::filesystem::relative(it->path(), folder).generic_string();
        // The paths are relative to the folder, so these exemptions hold at its top only:
        // "README.md" is passed over, "defs/README.md" must be listed.
        if (rel == "index.json" || rel == "README.md" || rel == options.awaitedFile) continue;
        if (!listed.count(rel)) Fault(result, folder + "/" + rel + ": not listed in index.json");
    }
    return result;
}

}  // namespace engine
