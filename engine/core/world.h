// The world: every loaded scene and object, the component lifecycle and the frame.
//
// One frame (Step):
//   1. frameStartEvent (the platform pumps window and input events here)
//   2. Start of every component enabled since the last frame, in execution order
//   3. fixed steps while the accumulator holds a whole step: FixedUpdate of every component,
//      physicsStepEvent, then routines waiting for a physics step
//   4. Update of every component
//   5. routines waiting for the next frame or for elapsed time
//   6. LateUpdate of every component, then lateUpdateEvent (saving, rendering)
//   7. end of frame: routines waiting for it, then deferred destruction and scene unloads
//
// Lifecycle order: components coming alive together (a scene, a template, a subtree switched
// on) run Awake then OnEnable one after the other, in execution order, ties in hierarchy order;
// those going away run OnDisable in the same order. A component switched on during a frame
// gets its Start at the next frame and its first Update after it. Switching off takes effect
// at once: the component gets no further step in the current frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;

    // The world of this process; there is at most one at a time.
    static World* current();

    TimeState& time() { return _time; }
    Scheduler& scheduler() { return _scheduler; }

    // ---- scenes
    Scene* CreateScene(std::string name);
    Scene* activeScene() const { return _activeScene; }
    void SetActiveScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    // Destroys the scene's objects and removes it at the end of the frame.
    void UnloadScene(Scene* scene);

    // ---- objects
    // Created active, under `parent` (keeping a local identity placement) or as a root of the
    // active scene.
    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // A game object or a component; deferred to the end of the frame. Repeated calls are harmless.
    void Destroy(Object* object);

    // While a scope is open, new objects and components wait; when the last scope closes they
    // come alive together (Awake/OnEnable in execution order). Loaders build whole files in one.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;

    private:
        World& _world;
    };

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& scene : _scenes)
            for (Transform* root : scene->roots())
                if (auto* t = root->gameObject()->GetComponentInChildren<T>(includeInactive))
                    return t;
        return nullptr;
    }
    // Every component of type T in all loaded scenes, scene by scene in hierarchy order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& scene : _scenes)
            for (Transform* root : scene->roots())
                root->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    // The enabled components of kind T (see RegisteredComponent), in the order they were enabled.
    template <class T>
    ComponentRegistry<T>& registry() {
        size_t id = ComponentRegistry<T>::id();
        if (id >= _registries.size()) _registries.resize(id + 1);
        if (!_registries[id]) _registries[id] = std::make_unique<ComponentRegistry<T>>();
        return static_cast<ComponentRegistry<T>&>(*_registries[id]);
    }

    // ---- frame
    // Runs one frame that lasted `unscaledDeltaTime` real (or simulated) seconds.
    void Step(float unscaledDeltaTime);

    Event<> frameStartEvent;
    Event<float> physicsStepEvent;  // argument: the fixed step's duration
    Event<> lateUpdateEvent;        // after every LateUpdate: saving, then drawing
    Event<> endOfFrameEvent;        // after routines waiting for the end of the frame

    size_t objectCount() const { return _objects.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Register(Component* component);
    void ComeAlive(std::vector<Component*>& components);
    void GoAway(std::vector<Component*>& components);
    void CollectSubtree(GameObject* root, std::vector<Component*>& out) const;
    void OnActiveInHierarchyChanged(GameObject* root, bool wasActive);
    void RecomputeActive(GameObject* object);
    void EnableChanged(Component* component);
    // Execution order, then creation order: the order of every per-frame step.
    static bool InUpdateOrder(const Component* a, const Component* b);
    void SortIfNeeded();
    template <class F>
    void ForEachRunnable(F&& step);
    void RunStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void RemoveObject(GameObject* object);

    TimeState _time;
    Scheduler _scheduler;
    // Before the objects, so the lists outlive whatever is listed in them.
    std::vector<std::unique_ptr<ComponentRegistryBase>> _registries;  // by ComponentRegistry id
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // update order; null slots compacted between frames
    std::vector<Component*> _pendingStart;
    std::vector<Object*> _pendingDestroy;
    std::vector<Scene*> _pendingUnload;
    std::vector<Component*> _constructed;
    int _constructionDepth = 0;
    uint64_t _nextSequence = 0;
    bool _sortNeeded = false;
    bool _hasNullSlots = false;
    int _iterating = 0;
    double _fixedAccumulator = 0;
};

// Shorthands on the current world.
inline void Destroy(Object* object) { World::current()->Destroy(object); }

}  // namespace engine
