// The asset catalogue: the content folder, its index, loads by address, label or reference with
// reference counts, template instances and additive scenes.
//
// The folder holds `index.json`, kept by hand and checked by `varnholt --check-assets`:
//   { "assets": [ { "address": "ShipSloop", "path": "templates/ShipSloop.template.json",
//                   "kind": "template", "labels": ["Ships"] }, ... ] }
// "kind" may be left out: "*.scene.json" is a scene, "*.template.json" a template, other
// "*.json" files are JSON text. Paths are relative to the folder and may not leave it, not even
// through a link.
//
// Kinds of assets. Built in: "json" (TextAsset), "template" (TemplateAsset), "scene"
// (SceneAsset). A module adds its own once at start-up, before loading:
//
//   class TextureAsset : public engine::Asset {
//   public:
//       engine::Image image;
//   };
//   engine::RegisterAssetKind(
//       "texture", [](const engine::AssetSource& src, std::string& error)
//                      -> std::unique_ptr<engine::Asset> {
//           auto asset = std::make_unique<TextureAsset>();
//           std::vector<uint8_t> bytes;
//           if (!src.Read(bytes, error)) return nullptr;
//           if (!engine::Image::LoadPngFromMemory(bytes.data(), bytes.size(), asset->image)) {
//               error = src.path + ": not a PNG image";
//               return nullptr;
//           }
//           return asset;
//       });
//   engine::RegisterAssetExtension(".png", "texture");  // index entries may then omit "kind"
//   auto* icon = catalogue.Load<TextureAsset>("IconPadlock");
//
// A loader that fails sets `error` to one line ("<file>: <pointer or place>: <what>") and
// returns null; the catalogue logs it once and the load yields nothing. Unknown addresses yield
// nothing and log nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/value.h"
#include "engine/core/event.h"
#include "engine/core/fwd.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class AssetCatalogue;

// A loaded asset. It stays loaded while any load holds a reference to it.
class Asset : public Object {
public:
    ~Asset() override = default;
    const std::string& address() const { return _address; }
    const std::string& kind() const { return _kind; }
    const std::string& path() const { return _path; }  // the file it came from
    int referenceCount() const { return _references; }

private:
    friend class AssetCatalogue;
    std::string _address, _kind, _path;
    int _references = 0;
};

// "json": the text of a JSON file, known to parse.
class TextAsset : public Asset {
public:
    std::string text;
    Value json;
};

// "template" and "scene": a document of objects (see scene_file.h for its shape).
class DocumentAsset : public Asset {
public:
    Value document;
};
class TemplateAsset : public DocumentAsset {};
class SceneAsset : public DocumentAsset {};

struct AssetEntry {
    std::string address;
    std::string path;  // relative to the catalogue folder
    std::string kind;
    std::vector<std::string> labels;
};

struct AssetSource {
    const AssetEntry& entry;
    std::string path;  // the file
    AssetCatalogue& catalogue;
    // The whole file, read as content is (see content_file.h).
    bool Read(std::vector<uint8_t>& out, std::string& error) const;
};
using AssetKindLoader =
    std::function<std::unique_ptr<Asset>(const AssetSource&, std::string& error)>;
// Extra check for `--check-assets` beyond loading (templates and scenes build a trial instance).
using AssetKindCheck = std::function<bool(AssetCatalogue&, const AssetEntry&, std::string& error)>;

void RegisterAssetKind(std::string kind, AssetKindLoader loader, AssetKindCheck check = nullptr);
void RegisterAssetExtension(std::string suffix, std::string kind);
bool IsAssetKindKnown(std::string_view kind);

enum class LoadSceneMode { Single, Additive };

// What a scene load gives: hand it back to UnloadScene.
struct SceneInstance {
    Scene* scene = nullptr;
    SceneAsset* asset = nullptr;
    Ref<Scene> handle;
    bool valid() const { return bool(handle); }
};

class AssetCatalogue {
public:
    // Reads `<folder>/index.json`; a faulty index is logged and leaves the catalogue empty.
    explicit AssetCatalogue(std::string folder);
    ~AssetCatalogue();
    AssetCatalogue(const AssetCatalogue&) = delete;

    // The catalogue of the running game (the most recently made one still alive).
    static AssetCatalogue* current();

    const std::string& folder() const { return _folder; }
    bool indexOk() const { return _indexOk; }
    const std::vector<AssetEntry>& entries() const { return _entries; }
    bool Contains(std::string_view address) const;
    const AssetEntry* Find(std::string_view address) const;
    // The entries under an address or a label (an address first), in index order.
    std::vector<const AssetEntry*> Resolve(std::string_view addressOrLabel) const;

    // ---- blocking loads; each result holds one reference, given back with Release
    // With `error` given, a fault is written there instead of being logged.
    Asset* LoadEntry(const AssetEntry& entry, std::string* error = nullptr);
    template <class T>
    T* Load(std::string_view addressOrLabel) {
        for (const AssetEntry* e : Resolve(addressOrLabel))
            if (T* t = Typed<T>(LoadEntry(*e))) return t;
        return nullptr;
    }
    template <class T>
    T* Load(const AssetReference& reference) {
        return reference.empty() ? nullptr : Load<T>(reference.address);
    }
    template <class T>
    std::vector<T*> LoadAll(std::string_view addressOrLabel) {
        std::vector<T*> out;
        for (const AssetEntry* e : Resolve(addressOrLabel))
            if (T* t = Typed<T>(LoadEntry(*e))) out.push_back(t);
        return out;
    }
    // Gives one reference back; the asset is unloaded with the last one.
    void Release(Asset* asset);
    // References held on an address (0 when not loaded).
    int ReferenceCount(std::string_view address) const;
    size_t loadedCount() const { return _loaded.size(); }

    // ---- awaitable loads: the work is done on the main thread and the routine resumes in the
    // next frame, so callers never depend on a load finishing synchronously.
    template <class T>
    Task<T*> LoadAsync(std::string address) {
        T* result = Load<T>(address);
        co_await NextFrame();
        co_return result;
    }

    // ---- templates
    // A new instance under `parent` (none: a root of the active scene) keeping the template's
    // local placement; null when the template is missing or faulty.
    GameObject* Instantiate(std::string_view address, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    GameObject* Instantiate(std::string_view address, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Gives an instance back; an object the catalogue did not create is destroyed directly.
    void ReleaseInstance(GameObject* instance);
    size_t instanceCount() const;

    // ---- scenes (additive; Single first unloads every other scene)
    SceneInstance LoadScene(std::string_view address, LoadSceneMode mode, bool setActive);
    Task<SceneInstance> LoadSceneAsync(std::string address, LoadSceneMode mode, bool setActive);
    // Destroys the scene's objects and releases its asset; the scene is gone at the end of
    // the frame.
    void UnloadScene(const SceneInstance& instance);
    Task<void> UnloadSceneAsync(SceneInstance instance);
    // Raised after a scene becomes active or has been unloaded: the renderer recomputes the
    // environment lighting.
    Event<> environmentChangedEvent;

    // Builds a trial instance of a template or scene and removes it again (for checks).
    bool TryBuild(const AssetEntry& entry, std::string& error);

private:
    template <class T>
    T* Typed(Asset* asset) {
        if (!asset) return nullptr;
        if (T* t = dynamic_cast<T*>(asset)) return t;
        Release(asset);
        return nullptr;
    }
    void ReadIndex();
    GameObject* BuildInstance(std::string_view address, Transform* parent, std::string* error);
    void SweepInstances();
    bool StartUnload(const SceneInstance& instance);

    struct Instance {
        Ref<GameObject> object;
        TemplateAsset* asset;
    };
    std::string _folder;
    bool _indexOk = false;
    std::vector<AssetEntry> _entries;
    std::unordered_map<std::string, size_t> _byAddress;
    std::unordered_map<std::string, std::vector<size_t>> _byLabel;
    std::unordered_map<std::string, std::unique_ptr<Asset>> _loaded;
    std::unordered_map<GameObject*, Instance> _instances;
    std::unordered_map<Scene*, SceneAsset*> _scenes;
};

}  // namespace engine
