// Sections: Index, Loading, Templates, Scenes.
#include "engine/assets/catalogue.h"

#include <filesystem>

#include "engine/assets/content_file.h"
#include "engine/assets/reflection.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// An empty `check` means that the kind has no test beyond loading, as with "json".
struct KindEntry {
    AssetKindLoader load;
    AssetKindCheck check;
};

// Only reads and parses. Objects are made later by BuildDocument, so a document that loads here
// can still fail when it is instantiated. T needs a `document` member, as DocumentAsset has.
template <class T>
std::unique_ptr<Asset> LoadDocument(const AssetSource& src, std::string& error) {
    std::string text;
    if (!ReadContentText(src.catalogue.folder(), src.path, text, error)) return nullptr;
    auto asset = std::make_unique<T>();
    std::string why;
    if (!ParseJson(text, asset->document, why)) {
        error = src.path + ": " + why;
        return nullptr;
    }
    return asset;
}

struct Kinds {
    std::unordered_map<std::string, KindEntry> kinds;
    std::vector<std::pair<std::string, std::string>> suffixes;  // longest first when looked up

    // Runs while the static in AllKinds is being initialised, so it fills the members directly.
    // Calling RegisterAssetKind here would re-enter that initialisation.
    Kinds() {
        kinds["json"] = {
            [](const AssetSource& src, std::string& error) -> std::unique_ptr<Asset> {
                auto asset = std::make_unique<TextAsset>();
                if (!ReadContentText(src.catalogue.folder(), src.path, asset->text, error))
                    return nullptr;
                std::string why;
                if (!ParseJson(asset->text, asset->json, why)) {
                    error = src.path + ": " + why;
                    return nullptr;
                }
                return asset;
            },
            nullptr};
        // Templates and scenes share this check; TryBuild tells them apart by the entry's kind.
        auto trial = [](AssetCatalogue& c, const AssetEntry& e, std::string& error) {
            return c.TryBuild(e, error);
        };
        kinds["template"] = {LoadDocument<TemplateAsset>, trial};
        kinds["scene"] = {LoadDocument<SceneAsset>, trial};
        suffixes = {{".scene.json", "scene"}, {".template.json", "template"}, {".json", "json"}};
    }
};

// Created on first use, so the built-in kinds are present before any registration, even one made
// from another file's static initialiser.
Kinds& AllKinds() {
    static Kinds k;
    return k;
}

// The longest matching suffix wins: "a/Main.scene.json" ends in both ".json" (5 characters) and
// ".scene.json" (11), so it is a "scene". No match gives an empty string, which ReadIndex then
// rejects as an unknown kind.
std::string KindOfPath(const std::string& path) {
    const std::pair<std::string, std::string>* best = nullptr;
    for (auto& s : AllKinds().suffixes)
        if (path.size() >= s.first.size() &&
            path.compare(path.size() - s.first.size(), s.first.size(), s.first) == 0 &&
            (!best || s.first.size() > best->first.size()))
            best = &s;
    return best ? best->second : std::string();
}

// Index paths are relative, stay inside the folder and use no parent steps.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
    for (auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

// Live catalogues, newest last: the newest is the current one, whatever order they end in.
std::vector<AssetCatalogue*>& LiveCatalogues() {
    static std::vector<AssetCatalogue*> live;
    return live;
}

}  // namespace

// Replaces an earlier entry of the same name. Register before constructing a catalogue that uses
// the kind: its constructor reads the index, and one unknown kind rejects the whole index.
void RegisterAssetKind(std::string kind, AssetKindLoader loader, AssetKindCheck check) {
    AllKinds().kinds[std::move(kind)] = {std::move(loader), std::move(check)};
}

// A known suffix is pointed at the new kind instead of being added twice. The position in the list
// does not matter, because KindOfPath compares lengths.
void RegisterAssetExtension(std::string suffix, std::string kind) {
    for (auto& s : AllKinds().suffixes)
        if (s.first == suffix) {
            s.second = std::move(kind);
            return;
        }
    AllKinds().suffixes.emplace_back(std::move(suffix), std::move(kind));
}

bool IsAssetKindKnown(std::string_view kind) {
    return AllKinds().kinds.count(std::string(kind)) > 0;
}

bool AssetSource::Read(std::vector<uint8_t>& out, std::string& error) const {
    return ReadContentFile(catalogue.folder(), path, out, error);
}

// [SECTION] Index

AssetCatalogue::AssetCatalogue(std::string folder) : _folder(std::move(folder)) {
    // Joins the list before reading the index, so a catalogue with a faulty index is still the
    // current one, only without entries.
    LiveCatalogues().push_back(this);
    ReadIndex();
}

AssetCatalogue::~AssetCatalogue() { std::erase(LiveCatalogues(), this); }

AssetCatalogue* AssetCatalogue::current() {
    return LiveCatalogues().empty() ? nullptr : LiveCatalogues().back();
}

void AssetCatalogue::ReadIndex() {
    std::string file = _folder + "/index.json";
    std::string text, error;
    if (!ReadContentText(_folder, file, text, error)) {
        Log::Error(error);
        return;
    }
    Value index;
    std::string why;
    if (!ParseJson(text, index, why)) {
        Log::Error(file + ": " + why);
        return;
    }
    ReadContext ctx(file);
    // Filled locally and moved into _entries only once every entry has passed, so a fault in the
    // last one leaves the catalogue empty instead of half filled.
    std::vector<AssetEntry> entries;
    // As a lambda, the checks can leave the nested loops with one return at the first fault; the
    // message waits in `ctx` and is logged once below.
    auto read = [&]() {
        if (!index.isObject()) return detail::TypeFault(index, "object", ctx);
        for (auto& [key, v] : index.members())
            if (key != "assets") {
                auto at = ctx.Enter(key);
                return ctx.Fail("unknown member '" + key + "'");
            }
        const Value* assets = index.Find("assets");
        if (!assets) return ctx.Fail("missing \"assets\"");
        auto at = ctx.Enter("assets");
        if (!assets->isArray()) return detail::TypeFault(*assets, "array", ctx);
        for (size_t i = 0; i < assets->items().size(); ++i) {
            auto item = ctx.Enter(i);
            const Value& e = assets->items()[i];
            if (!e.isObject()) return detail::TypeFault(e, "object", ctx);
            AssetEntry entry;
            for (auto& [key, v] : e.members()) {
                auto m = ctx.Enter(key);
                bool ok = key == "address"  ? ReadValue(v, entry.address, ctx)
                          : key == "path"   ? ReadValue(v, entry.path, ctx)
                          : key == "kind"   ? ReadValue(v, entry.kind, ctx)
                          : key == "labels" ? ReadValue(v, entry.labels, ctx)
                                            : ctx.Fail("unknown member '" + key + "'");
                if (!ok) return false;
            }
            // Checked after the member loop, because JSON members may come in any order.
            if (entry.address.empty()) return ctx.Fail("an asset needs an \"address\"");
            if (!IsSafeRelativePath(entry.path)) {
                auto m = ctx.Enter("path");
                return ctx.Fail("a path is relative to the folder and stays inside it");
            }
            // A stated kind wins over the file's suffix; an empty one counts as left out.
            if (entry.kind.empty()) entry.kind = KindOfPath(entry.path);
            if (!IsAssetKindKnown(entry.kind)) {
                auto m = ctx.Enter("kind");
                return ctx.Fail("unknown kind '" + entry.kind + "'");
            }
            for (auto& earlier : entries)
                if (earlier.address == entry.address) {
                    auto m = ctx.Enter("address");
                    return ctx.Fail("repeated address '" + entry.address + "'");
                }
            entries.push_back(std::move(entry));
        }
        return true;
    };
    if (!read()) {
        Log::Error(ctx.error());
        return;
    }
    _entries = std::move(entries);
    // The maps hold positions in _entries. That vector does not change after construction, so the
    // entry pointers given out by Find and Resolve stay valid as long as the catalogue lives.
    for (size_t i = 0; i < _entries.size(); ++i) {
        _byAddress[_entries[i].address] = i;
        for (auto& label : _entries[i].labels) _byLabel[label].push_back(i);
    }
    _indexOk = true;
}

bool AssetCatalogue::Contains(std::string_view address) const {
    return _byAddress.count(std::string(address)) > 0;
}

const AssetEntry* AssetCatalogue::Find(std::string_view address) const {
    auto it = _byAddress.find(std::string(address));
    return it == _byAddress.end() ? nullptr : &_entries[it->second];
}

// An entry that matches by both address and label appears once. If entry 2 has the address "Ships"
// and entries 0, 2 and 5 carry the label "Ships", the result is 2, 0, 5.
std::vector<const AssetEntry*> AssetCatalogue::Resolve(std::string_view key) const {
    std::vector<const AssetEntry*> out;
    if (const AssetEntry* e = Find(key)) out.push_back(e);
    auto it = _byLabel.find(std::string(key));
    if (it != _byLabel.end())
        for (size_t i : it->second)
            if (out.empty() || out.front() != &_entries[i]) out.push_back(&_entries[i]);
    return out;
}

// [SECTION] Loading

Asset* AssetCatalogue::LoadEntry(const AssetEntry& entry, std::string* error) {
    // Loaded assets are shared by address: a second load returns the same object with one more
    // reference and does not read the file again.
    auto it = _loaded.find(entry.address);
    if (it != _loaded.end()) {
        ++it->second->_references;
        return it->second.get();
    }
    auto kind = AllKinds().kinds.find(entry.kind);
    std::string why;
    std::unique_ptr<Asset> asset;
    std::string path = _folder + "/" + entry.path;
    if (kind == AllKinds().kinds.end()) {
        why = path + ": unknown kind '" + entry.kind + "'";
    } else {
        AssetSource source{entry, path, *this};
        asset = kind->second.load(source, why);
        // A loader may return null without a message; this keeps the fault from being reported as
        // an empty line.
        if (!asset && why.empty()) why = path + ": cannot be loaded";
    }
    // Nothing has been stored in _loaded yet, so a failed load leaves no trace and the next
    // request tries the file again.
    if (!asset) {
        if (error)
            *error = why;
        else
            Log::Error(why);
        return nullptr;
    }
    asset->_address = entry.address;
    asset->_kind = entry.kind;
    asset->_path = path;
    // This first reference belongs to the caller, who must give it back through Release.
    asset->_references = 1;
    Asset* raw = asset.get();
    _loaded[entry.address] = std::move(asset);
    return raw;
}

// Reads the asset's address first, so the asset must still be alive. The pointer comparison
// ignores an asset that belongs to another catalogue under the same address. With two references
// the first call leaves one; the second destroys the asset and the pointer must not be used again.
void AssetCatalogue::Release(Asset* asset) {
    if (!asset) return;
    auto it = _loaded.find(asset->address());
    if (it == _loaded.end() || it->second.get() != asset) return;
    if (--asset->_references <= 0) _loaded.erase(it);
}

int AssetCatalogue::ReferenceCount(std::string_view address) const {
    auto it = _loaded.find(std::string(address));
    return it == _loaded.end() ? 0 : it->second->_references;
}

// [SECTION] Templates

GameObject* AssetCatalogue::BuildInstance(std::string_view address, Transform* parent,
                                          std::string* error) {
    // Without a world or an entry the result is null and nothing is written to `error`.
    World* world = World::current();
    const AssetEntry* entry = Find(address);
    if (!world || !entry) return nullptr;
    std::string loadError;
    // With no `error` from the caller, LoadEntry gets null and logs the fault itself, so it need
    // not be logged again here.
    Asset* loaded = LoadEntry(*entry, error ? &loadError : nullptr);
    auto* asset = dynamic_cast<TemplateAsset*>(loaded);
    if (!asset) {
        // Gives back the reference when the asset is of another kind; after a failed load `loaded`
        // is null and Release does nothing.
        Release(loaded);
        if (error) *error = loadError;
        return nullptr;
    }
    // Must come before the new root is recorded: a new object can reuse the address of a dead one,
    // and overwriting that entry would lose its asset reference. It comes after LoadEntry so that
    // a template held only by dead instances is not unloaded and read again.
    SweepInstances();
    std::vector<GameObject*> roots;
    std::string why;
    {
        World::ConstructionScope scope(*world);
        std::vector<std::string> building{entry->address};
        BuildOptions options;
        options.parent = parent;
        options.catalogue = this;
        // Only the first root is returned and tracked below, so a template must have a single one.
        options.singleRoot = true;
        options.building = &building;
        if (!BuildDocument(asset->document, asset->path(), *world, options, roots, why)) {
            Release(asset);
            if (error)
                *error = why;
            else
                Log::Error(why);
            return nullptr;
        }
    }
    GameObject* root = roots.front();
    // The reference taken by LoadEntry now belongs to this instance. ReleaseInstance or
    // SweepInstances gives it back.
    _instances[root] = {Ref<GameObject>(root), asset};
    return root;
}

GameObject* AssetCatalogue::Instantiate(std::string_view address, Transform* parent) {
    return BuildInstance(address, parent, nullptr);
}

GameObject* AssetCatalogue::Instantiate(std::string_view address, Vector3 position,
                                        Quaternion rotation, Transform* parent) {
    // Placed before its components come alive, so Awake already sees the final placement.
    World* world = World::current();
    if (!world) return nullptr;
    // Wraps the scope that BuildInstance opens itself, so construction is still going on when the
    // placement is set.
    World::ConstructionScope scope(*world);
    GameObject* root = BuildInstance(address, parent, nullptr);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

// Gives back the references of instances that were destroyed without ReleaseInstance. It runs only
// when another instance is built: after one of two instances is destroyed directly, instanceCount
// is 1 at once, but the template keeps both references until then.
void AssetCatalogue::SweepInstances() {
    for (auto it = _instances.begin(); it != _instances.end();) {
        if (!it->second.object) {
            Release(it->second.asset);
            it = _instances.erase(it);
        } else {
            ++it;
        }
    }
}

void AssetCatalogue::ReleaseInstance(GameObject* instance) {
    if (!instance) return;
    auto it = _instances.find(instance);
    // The entry must still refer to this very object; a dead entry whose address has been reused
    // does not match and is left to SweepInstances.
    if (it != _instances.end() && it->second.object == instance) {
        Release(it->second.asset);
        _instances.erase(it);
    }
    instance->world().Destroy(instance);
}

size_t AssetCatalogue::instanceCount() const {
    size_t n = 0;
    // Skips entries whose object is gone but which have not been swept yet.
    for (auto& [object, instance] : _instances) n += instance.object ? 1 : 0;
    return n;
}

// [SECTION] Scenes

SceneInstance AssetCatalogue::LoadScene(std::string_view address, LoadSceneMode mode,
                                        bool setActive) {
    World* world = World::current();
    const AssetEntry* entry = Find(address);
    if (!world || !entry) return {};
    auto* asset = dynamic_cast<SceneAsset*>(LoadEntry(*entry));
    if (!asset) return {};
    // The new asset is already loaded here, so a missing or unparsable scene leaves the running
    // ones alone, and reloading the same scene does not read its file again.
    if (mode == LoadSceneMode::Single) {
        // Copied first, because UnloadScene erases from _scenes and would invalidate the iterator
        // of a direct loop.
        std::vector<SceneInstance> others;
        for (auto& [scene, a] : _scenes) others.push_back({scene, a, Ref<Scene>(scene)});
        for (auto& s : others) UnloadScene(s);
        // Catches scenes that this catalogue did not load. Those unloaded just above are still
        // listed until the end of the frame, hence the test.
        for (auto& s : world->scenes())
            if (!s->unloading()) world->UnloadScene(s.get());
    }
    // Created after the unloading above, which would otherwise take the new scene with it.
    Scene* scene = world->CreateScene(entry->address);
    Scene* previous = world->activeScene();
    std::vector<GameObject*> roots;
    std::string why;
    bool ok;
    {
        World::ConstructionScope construction(*world);
        // Objects without a parent become roots of the active scene, so the new scene has to be
        // active while it is built, even when `setActive` is false.
        world->SetActiveScene(scene);
        BuildOptions options;
        options.catalogue = this;
        std::vector<std::string> building{entry->address};
        options.building = &building;
        ok = BuildDocument(asset->document, asset->path(), *world, options, roots, why);
        // Goes back to the earlier scene when the new one should not stay active or failed to
        // build. With no earlier scene, the new one stays active.
        if (!setActive || !ok) world->SetActiveScene(previous ? previous : scene);
    }
    if (!ok) {
        Log::Error(why);
        // The scene is not in _scenes yet, so StartUnload would not find it; the partly built
        // scene and the asset reference are given up directly.
        world->UnloadScene(scene);
        Release(asset);
        return {};
    }
    // From here the entry holds the asset reference, and StartUnload gives it back.
    _scenes[scene] = asset;
    if (setActive) environmentChangedEvent.Invoke();
    return {scene, asset, Ref<Scene>(scene)};
}

// `address` is taken by value so that the coroutine owns its text and does not depend on the
// caller's string.
Task<SceneInstance> AssetCatalogue::LoadSceneAsync(std::string address, LoadSceneMode mode,
                                                   bool setActive) {
    SceneInstance instance = LoadScene(address, mode, setActive);
    co_await NextFrame();
    co_return instance;
}

// Works from the handle, since the raw `scene` pointer may outlive its scene. The entry is erased
// before the unload, so a second call for the same scene returns false and the asset is released
// only once.
bool AssetCatalogue::StartUnload(const SceneInstance& instance) {
    Scene* scene = instance.handle.get();
    if (!scene) return false;
    auto it = _scenes.find(scene);
    if (it == _scenes.end()) return false;
    SceneAsset* asset = it->second;
    _scenes.erase(it);
    scene->world().UnloadScene(scene);
    Release(asset);
    return true;
}

// Raises the event at once, while the scene itself remains until the end of the frame;
// UnloadSceneAsync waits for it to go first.
void AssetCatalogue::UnloadScene(const SceneInstance& instance) {
    if (StartUnload(instance)) environmentChangedEvent.Invoke();
}

Task<void> AssetCatalogue::UnloadSceneAsync(SceneInstance instance) {
    Ref<Scene> handle = instance.handle;
    // An instance that is already unloaded, or unknown here, ends the task without raising the
    // event.
    if (!StartUnload(instance)) co_return;
    // The scene is removed at the end of the frame; resume once it is gone.
    while (handle) co_await NextFrame();
    environmentChangedEvent.Invoke();
}

bool AssetCatalogue::TryBuild(const AssetEntry& entry, std::string& error) {
    World* world = World::current();
    if (!world) {
        error = entry.path + ": no world to build in";
        return false;
    }
    std::string loadError;
    Asset* loaded = LoadEntry(entry, &loadError);
    auto* asset = dynamic_cast<DocumentAsset*>(loaded);
    if (!asset) {
        Release(loaded);
        // `loaded` may have been destroyed by the Release above, so it is only tested for null
        // here, not read.
        error = loaded ? entry.path + ": not a document" : loadError;
        return false;
    }
    // Built under a switched-off holder, so no component of the trial comes alive.
    GameObject* holder = world->CreateGameObject("TrialBuild");
    holder->SetActive(false);
    bool ok;
    {
        World::ConstructionScope construction(*world);
        BuildOptions options;
        options.parent = &holder->transform();
        options.catalogue = this;
        // A scene may have several roots; a template may not.
        options.singleRoot = entry.kind == "template";
        std::vector<std::string> building{entry.address};
        options.building = &building;
        std::vector<GameObject*> roots;
        ok = BuildDocument(asset->document, asset->path(), *world, options, roots, error);
    }
    // Takes the trial objects with it, including those of a build that stopped halfway, so it runs
    // on success and failure alike. The trial is not recorded in _instances, so its asset
    // reference is released here.
    world->Destroy(holder);
    Release(asset);
    return ok;
}

}  // namespace engine
