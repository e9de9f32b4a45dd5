/*
 * Forwards instantiating, releasing and scene work to the catalogue that is current at the moment
 * of the call. The instantiating overloads that take a reference reduce it to its address and join
 * the address forms. With no current catalogue a call yields null, an empty scene instance or no
 * effect, except that giving back an instance still destroys it through its own world.
 */
#include "game/app/AssetLoader.h"

#include "engine/core/world.h"

namespace varnholt {

using engine::AssetCatalogue;

engine::GameObject* AssetLoader::InstantiateObject(const std::string& address,
                                                   engine::Transform* parent) {
    auto* c = AssetCatalogue::current();
    return c ? c->Instantiate(address, parent) : nullptr;
}

engine::GameObject* AssetLoader::InstantiateObject(const engine::AssetReference& reference,
                                                   engine::Transform* parent) {
    return InstantiateObject(reference.address, parent);
}

engine::GameObject* AssetLoader::InstantiateObject(const std::string& address,
                                                   engine::Vector3 position,
                                                   engine::Quaternion rotation,
                                                   engine::Transform* parent) {
    auto* c = AssetCatalogue::current();
    return c ? c->Instantiate(address, position, rotation, parent) : nullptr;
}

engine::GameObject* AssetLoader::InstantiateObject(const engine::AssetReference& reference,
                                                   engine::Vector3 position,
                                                   engine::Quaternion rotation,
                                                   engine::Transform* parent) {
    return InstantiateObject(reference.address, position, rotation, parent);
}

void AssetLoader::ReleaseInstantiate(engine::GameObject* instance) {
    if (!instance) return;
    // With a catalogue present, that catalogue decides what happens to the object. The direct
    // destroy covers only the case of no current catalogue, where the instance would otherwise
    // stay in its world.
    if (auto* c = AssetCatalogue::current())
        c->ReleaseInstance(instance);
    else
        instance->world().Destroy(instance);
}

void AssetLoader::Release(engine::Asset* asset) {
    if (auto* c = AssetCatalogue::current()) c->Release(asset);
}

// The address is taken by value so that the coroutine keeps its own copy across the waits. When
// the template cannot be loaded the callback still runs, with null, so it must test its argument.
engine::Task<engine::GameObject*> AssetLoader::InstantiateObjectAsync(
    std::string address, engine::Transform* parent,
    std::function<void(engine::GameObject*)> callback) {
    auto* c = AssetCatalogue::current();
    if (!c) co_return nullptr;
    // First the template, then the instance, each finishing in a later frame.
    auto* asset = co_await c->LoadAsync<engine::TemplateAsset>(address);
    // Instantiated while this coroutine still holds the loaded template; its own hold is given
    // back only afterwards.
    engine::GameObject* instance = asset ? c->Instantiate(address, parent) : nullptr;
    c->Release(asset);
    // The instance already exists during this wait, one frame before the callback and the awaiting
    // caller receive it.
    co_await engine::NextFrame();
    if (callback) callback(instance);
    co_return instance;
}

engine::Task<engine::SceneInstance> AssetLoader::LoadSceneAsync(
    const engine::AssetReference& sceneReference, engine::LoadSceneMode mode, bool isSetActive) {
    auto* c = AssetCatalogue::current();
    if (!c) co_return engine::SceneInstance();
    co_return co_await c->LoadSceneAsync(sceneReference.address, mode, isSetActive);
}

engine::Task<engine::SceneInstance> AssetLoader::LoadSceneAsync(const std::string& address,
                                                                engine::LoadSceneMode mode) {
    auto* c = AssetCatalogue::current();
    if (!c) co_return engine::SceneInstance();
    engine::SceneInstance instance = co_await c->LoadSceneAsync(address, mode, false);
    // Raised only for a scene that did load, and before the caller resumes. The reference form
    // above does not raise it from here.
    if (instance.valid()) c->environmentChangedEvent.Invoke();
    co_return instance;
}

engine::Task<void> AssetLoader::UnloadSceneAsync(engine::SceneInstance sceneInstance) {
    auto* c = AssetCatalogue::current();
    if (!c) co_return;
    co_await c->UnloadSceneAsync(sceneInstance);
}

}  // namespace varnholt
