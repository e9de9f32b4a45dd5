// The one facade through which the game fetches catalogued assets: definition tables, texts,
// templates, sprites, sounds and scenes. A key is a text address (or a label) or an asset
// reference; every form yields the asset or nothing, and unknown keys log nothing.
// Whoever instantiates gives the instance back with ReleaseInstantiate; whoever loads an asset
// for display gives it back with Release; scenes are unloaded by whoever loaded them. The owned
// forms do the giving back themselves: an engine::AssetHandle (LoadAssetHandle) and an
// InstanceHandle (InstanceHandle.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/catalogue.h"
#include "engine/core/game_object.h"

namespace varnholt {

class AssetLoader {
public:
    // ---- blocking forms
    template <class T>
    static T* LoadAsset(const std::string& address) {
        auto* c = engine::AssetCatalogue::current();
        return c ? c->Load<T>(address) : nullptr;
    }
    template <class T>
    static T* LoadAsset(const engine::AssetReference& reference) {
        return LoadAsset<T>(reference.address);
    }
    // Every asset of kind T under the address or label, in catalogue order.
    template <class T>
    static std::vector<T*> LoadAssets(const std::string& address) {
        auto* c = engine::AssetCatalogue::current();
        return c ? c->LoadAll<T>(address) : std::vector<T*>();
    }

    // Owned forms: the asset is given back when the handle goes.
    template <class T>
    static engine::AssetHandle<T> LoadAssetHandle(const std::string& address) {
        auto* c = engine::AssetCatalogue::current();
        return c ? engine::AssetHandle<T>::Load(*c, address) : engine::AssetHandle<T>();
    }
    template <class T>
    static engine::AssetHandle<T> LoadAssetHandle(const engine::AssetReference& reference) {
        return LoadAssetHandle<T>(reference.address);
    }
    template <class T>
    static std::vector<engine::AssetHandle<T>> LoadAssetHandles(const std::string& address) {
        std::vector<engine::AssetHandle<T>> handles;
        if (auto* c = engine::AssetCatalogue::current())
            for (T* asset : c->LoadAll<T>(address)) handles.emplace_back(*c, asset);
        return handles;
    }

    // Under `parent` (none: at the scene root) keeping the template's local placement.
    static engine::GameObject* InstantiateObject(const std::string& address,
                                                 engine::Transform* parent = nullptr);
    static engine::GameObject* InstantiateObject(const engine::AssetReference& reference,
                                                 engine::Transform* parent = nullptr);
    // At a world position and rotation.
    static engine::GameObject* InstantiateObject(const std::string& address,
                                                 engine::Vector3 position,
                                                 engine::Quaternion rotation,
                                                 engine::Transform* parent = nullptr);
    static engine::GameObject* InstantiateObject(const engine::AssetReference& reference,
                                                 engine::Vector3 position,
                                                 engine::Quaternion rotation,
                                                 engine::Transform* parent = nullptr);
    // The instance's component of type T. An instance without one is given back at once, so a
    // caller that gets nothing owns nothing.
    template <class T, class Key>
    static T* InstantiateObject(const Key& key, engine::Transform* parent = nullptr) {
        return ComponentOf<T>(InstantiateObject(key, parent));
    }
    template <class T, class Key>
    static T* InstantiateObject(const Key& key, engine::Vector3 position,
                                engine::Quaternion rotation, engine::Transform* parent = nullptr) {
        return ComponentOf<T>(InstantiateObject(key, position, rotation, parent));
    }

    // Gives an instance back; an object the catalogue did not create is destroyed directly.
    static void ReleaseInstantiate(engine::GameObject* instance);
    static void Release(engine::Asset* asset);

    // ---- awaitable forms: resume on the main thread once the catalogue has finished. The
    // callback, when given, gets the result first.
    template <class T>
    static engine::Task<T*> LoadAssetAsync(std::string address,
                                           std::function<void(T*)> callback = nullptr) {
        auto* c = engine::AssetCatalogue::current();
        T* result = c ? co_await c->LoadAsync<T>(std::move(address)) : nullptr;
        if (callback) callback(result);
        co_return result;
    }
    template <class T>
    static engine::Task<T*> LoadAssetAsync(engine::AssetReference reference,
                                           std::function<void(T*)> callback = nullptr) {
        return LoadAssetAsync<T>(reference.address, std::move(callback));
    }
    template <class T>
    static engine::Task<std::vector<T*>> LoadAssetsAsync(
        std::string address, std::function<void(const std::vector<T*>&)> callback = nullptr) {
        std::vector<T*> result = LoadAssets<T>(address);
        co_await engine::NextFrame();
        if (callback) callback(result);
        co_return result;
    }
    static engine::Task<engine::GameObject*> InstantiateObjectAsync(
        std::string address, engine::Transform* parent = nullptr,
        std::function<void(engine::GameObject*)> callback = nullptr);

    // Loads a scene in `mode` (the game passes additive); with `isSetActive` it becomes the
    // active scene. An invalid instance when the scene is missing or faulty.
    static engine::Task<engine::SceneInstance> LoadSceneAsync(
        const engine::AssetReference& sceneReference, engine::LoadSceneMode mode, bool isSetActive);
    // By address: never made active.
    static engine::Task<engine::SceneInstance> LoadSceneAsync(const std::string& address,
                                                              engine::LoadSceneMode mode);
    static engine::Task<void> UnloadSceneAsync(engine::SceneInstance sceneInstance);

private:
    template <class T>
    static T* ComponentOf(engine::GameObject* instance) {
        if (!instance) return nullptr;
        if (T* t = instance->GetComponent<T>()) return t;
        ReleaseInstantiate(instance);
        return nullptr;
    }
};

}  // namespace varnholt
