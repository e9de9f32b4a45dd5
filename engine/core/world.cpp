// Sections: Scenes, Objects, Lifecycle, Frame, Destruction.
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {

namespace {
World* g_current = nullptr;

// Components of equal execution order compare as equivalent, so the stable sorts that use this
// keep them in the order they were collected, which is hierarchy order.
bool RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder())
        return a->executionOrder() < b->executionOrder();
    return false;
}
}  // namespace

World::World() {
    assert(!g_current && "only one world at a time");
    g_current = this;
    _activeScene = CreateScene("Main");
}

// Runs the same path as an ordinary end of frame, so OnDisable and OnDestroy still run, and
// g_current is cleared only afterwards so that those callbacks can reach the world through
// current().
World::~World() {
    for (auto& scene : _scenes)
        for (Transform* root : scene->roots()) Destroy(root->gameObject());
    FlushDestroyed();
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// Each call hands out a new number, counted for the whole process and not per world;
// World::registry() uses the numbers as indexes into _registries.
size_t ComponentRegistryBase::NextId() {
    static size_t next = 0;
    return next++;
}

// [SECTION] Scenes

Scene* World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return _scenes.back().get();
}

void World::SetActiveScene(Scene* scene) {
    if (scene && !scene->_unloading) _activeScene = scene;
}

void World::UnloadScene(Scene* scene) {
    if (!scene || scene->_unloading) return;
    // The flag keeps a second call from queueing the scene twice, and keeps SetActiveScene from
    // choosing it while it waits for the flush.
    scene->_unloading = true;
    for (Transform* root : scene->roots()) Destroy(root->gameObject());
    _pendingUnload.push_back(scene);
    if (_activeScene == scene) {
        _activeScene = nullptr;
        // The first scene in creation order that is not unloading takes over. If there is none,
        // the active scene stays null until CreateGameObject makes a new one.
        for (auto& s : _scenes)
            if (!s->_unloading) {
                _activeScene = s.get();
                break;
            }
    }
}

// [SECTION] Objects

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->_storeIndex = _objects.size();
    _objects.push_back(std::move(object));
    if (!_activeScene) _activeScene = CreateScene("Main");
    raw->_scene = parent ? parent->gameObject()->scene() : _activeScene;
    raw->_transform.AttachTo(parent, 1 << 30);
    // Has to follow AttachTo, because the result depends on the parent's active state.
    RecomputeActive(raw);
    return raw;
}

void World::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_pendingDestroy) return;
        // The whole subtree is marked now but only its top is queued. Marked components get no
        // further step this frame, while OnDisable, OnDestroy and the freeing wait for
        // FlushDestroyed.
        std::vector<Transform*> stack{&go->_transform};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->_pendingDestroy = true;
            for (auto& c : t->gameObject()->_components) c->_pendingDestroy = true;
            for (Transform* child : t->children()) stack.push_back(child);
        }
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component->_pendingDestroy) return;
        component->_pendingDestroy = true;
    } else {
        return;
    }
    _pendingDestroy.push_back(object);
}

World::ConstructionScope::ConstructionScope(World& world) : _world(world) {
    ++_world._constructionDepth;
}

World::ConstructionScope::~ConstructionScope() {
    if (--_world._constructionDepth > 0) return;
    std::vector<Component*> constructed;
    // The list is emptied before any callback runs, since an Awake may open a scope of its own and
    // fill _constructed again.
    constructed.swap(_world._constructed);
    _world.ComeAlive(constructed);
}

// [SECTION] Lifecycle

void World::Register(Component* component) {
    component->_sequence = _nextSequence++;
    _components.push_back(component);
    _sortNeeded = true;
    // On an inactive object nothing is called yet; Awake waits until the component comes alive
    // with its object.
    if (component->_gameObject->_activeInHierarchy) {
        std::vector<Component*> one{component};
        ComeAlive(one);
    }
}

// Appends parents before children. An inactive object ends the walk for its whole branch, as
// nothing below it can be active.
void World::CollectSubtree(GameObject* root, std::vector<Component*>& out) const {
    if (!root->_activeInHierarchy) return;
    for (auto& c : root->_components) out.push_back(c.get());
    for (Transform* child : root->_transform.children()) CollectSubtree(child->gameObject(), out);
}

// Works from the top down because each child reads its parent's fresh result: an object with
// _activeSelf true under an inactive parent comes out inactive. Only flags change here; no
// callbacks run.
void World::RecomputeActive(GameObject* object) {
    Transform* parent = object->_transform.parent();
    object->_activeInHierarchy =
        object->_activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    for (Transform* child : object->_transform.children()) RecomputeActive(child->gameObject());
}

void World::ComeAlive(std::vector<Component*>& components) {
    if (_constructionDepth > 0) {
        _constructed.insert(_constructed.end(), components.begin(), components.end());
        return;
    }
    std::stable_sort(components.begin(), components.end(), RunsBefore);
    for (Component* c : components) {
        // Earlier callbacks may have switched objects off or destroyed them.
        if (c->_pendingDestroy || !c->_gameObject->_activeInHierarchy) continue;
        if (!c->_awoken) {
            // Set before the call, so that an enable change made inside Awake goes straight to
            // OnEnable in EnableChanged and does not run Awake again.
            c->_awoken = true;
            c->Awake();
        }
        // Everything is checked again because Awake may have disabled or destroyed the component,
        // switched its object off, or already caused OnEnable.
        if (c->_enabled && !c->_enableCalled && !c->_pendingDestroy &&
            c->_gameObject->_activeInHierarchy) {
            c->_enableCalled = true;
            c->OnEnable();
            if (!c->_started) _pendingStart.push_back(c);
        }
    }
}

void World::GoAway(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(), RunsBefore);
    for (Component* c : components) {
        // _enableCalled pairs the callbacks: OnDisable runs only after an OnEnable, and clearing
        // the flag first keeps a nested call from running it twice.
        if (!c->_enableCalled) continue;
        c->_enableCalled = false;
        c->OnDisable();
    }
}

void World::EnableChanged(Component* c) {
    if (!c->_gameObject->_activeInHierarchy) return;
    if (c->_enabled) {
        // A component that has not had Awake, or that changes while a scope is open, takes the
        // ComeAlive route, which runs Awake first or queues it for the scope's end.
        if (!c->_awoken || _constructionDepth > 0) {
            std::vector<Component*> one{c};
            ComeAlive(one);
            return;
        }
        if (c->_enableCalled || c->_pendingDestroy) return;
        c->_enableCalled = true;
        c->OnEnable();
        if (!c->_started) _pendingStart.push_back(c);
    } else if (c->_enableCalled) {
        c->_enableCalled = false;
        c->OnDisable();
    }
}

// [SECTION] Frame

bool World::InUpdateOrder(const Component* a, const Component* b) {
    if (a->_executionOrder != b->_executionOrder) return a->_executionOrder < b->_executionOrder;
    // Sequence numbers are unique, so no two components tie and the unstable std::sort still gives
    // one fixed order. With equal execution orders, sequence 3 runs before sequence 7.
    return a->_sequence < b->_sequence;
}

void World::SortIfNeeded() {
    // ForEachRunnable walks the list by index, so reordering it during a pass would skip some
    // components and step others twice.
    if (_iterating > 0) return;
    if (_hasNullSlots) {
        // Null entries must go before the sort, because InUpdateOrder dereferences both arguments.
        std::erase(_components, nullptr);
        _hasNullSlots = false;
    }
    if (_sortNeeded) {
        std::sort(_components.begin(), _components.end(), InUpdateOrder);
        _sortNeeded = false;
    }
}

template <class F>
void World::ForEachRunnable(F&& step) {
    SortIfNeeded();
    ++_iterating;
    // Components added during the pass sit past `count`; they are not started yet anyway.
    size_t count = _components.size();
    // Indexing is needed because a callback may add components and make the vector reallocate,
    // which would invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_enableCalled && !c->_pendingDestroy) step(c);
    }
    --_iterating;
}

void World::RunStarts() {
    if (_pendingStart.empty()) return;
    std::vector<Component*> pending;
    // A component enabled by one of these Start calls lands in the emptied list, so its own Start
    // comes in the next frame.
    pending.swap(_pendingStart);
    std::sort(pending.begin(), pending.end(), InUpdateOrder);
    for (Component* c : pending) {
        // A component switched on, off and on again before its Start is queued twice; the second
        // entry is dropped here.
        if (c->_started || c->_pendingDestroy) continue;
        if (!c->_enableCalled) {
            _pendingStart.push_back(c);  // switched off before its start; starts when back on
            continue;
        }
        c->_started = true;
        c->Start();
    }
}

void World::Step(float unscaledDeltaTime) {
    TimeState& t = _time;
    ++t.frameCount;
    t.unscaledDeltaTime = unscaledDeltaTime;
    // With a maximum of 0.1 and a time scale of 0.5, a frame of 0.4 s advances time by 0.05, while
    // unscaledTime still gains the full 0.4.
    t.deltaTime = std::min(unscaledDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaledDeltaTime;

    frameStartEvent.Invoke();
    RunStarts();

    _fixedAccumulator += t.deltaTime;
    // A small tolerance keeps float drift from skipping a step that is due.
    while (t.fixedDeltaTime > 0 && _fixedAccumulator >= t.fixedDeltaTime - 1e-6) {
        _fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        ForEachRunnable([](Component* c) { c->FixedUpdate(); });
        physicsStepEvent.Invoke(t.fixedDeltaTime);
        t.inFixedTimeStep = false;
        _scheduler.ResumePhysicsWaits();
    }

    ForEachRunnable([](Component* c) { c->Update(); });
    _scheduler.ResumeFrameWaits(t.frameCount, t.time, t.unscaledTime);
    ForEachRunnable([](Component* c) { c->LateUpdate(); });
    lateUpdateEvent.Invoke();

    _scheduler.ResumeEndOfFrameWaits();
    endOfFrameEvent.Invoke();
    FlushDestroyed();
    _scheduler.Sweep();
    SortIfNeeded();
}

// [SECTION] Destruction

void World::FlushDestroyed() {
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    // Callbacks may destroy more, and objects may still be created in unloading scenes; keep
    // going until nothing new is pending.
    for (;;) {
        // Runs every round to catch roots created by callbacks in a scene being unloaded; Destroy
        // ignores those already marked.
        for (Scene* scene : _pendingUnload)
            for (Transform* root : scene->roots()) Destroy(root->gameObject());
        if (_pendingDestroy.empty()) break;
        std::vector<Object*> batch;
        batch.swap(_pendingDestroy);
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
                doomedObjects.push_back(go);
            } else if (auto* c = static_cast<Component*>(o)) {
                // DestroyNow handles the components of a doomed object, and they are freed
                // together with it.
                if (c->_gameObject->_pendingDestroy) continue;  // goes with its object
                DestroyComponentNow(c);
                doomedComponents.push_back(c);
            }
        }
    }
    if (doomedObjects.empty() && doomedComponents.empty() && _pendingUnload.empty()) return;

    // Gather every member of every doomed subtree once (a doomed object may sit inside another,
    // and callbacks may have added children or components), then take them out of every list
    // and free them.
    std::vector<GameObject*> members;
    for (GameObject* go : doomedObjects) {
        std::vector<Transform*> stack{&go->_transform};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* member = t->gameObject();
            // An object destroyed on its own and again through its parent is reached twice, but
            // may be listed only once since RemoveObject frees it.
            if (member->_removing) continue;
            member->_removing = true;
            member->_pendingDestroy = true;
            for (auto& c : member->_components) c->_pendingDestroy = true;
            members.push_back(member);
            for (Transform* child : t->children()) stack.push_back(child);
        }
    }
    // The raw pointers leave every list before the owning pointers below are released, and the
    // marks set just above decide which ones go.
    std::erase_if(_components, [](Component* c) { return c && c->_pendingDestroy; });
    std::erase_if(_pendingStart, [](Component* c) { return c->_pendingDestroy; });
    std::erase_if(_constructed, [](Component* c) { return c->_pendingDestroy; });
    for (Component* c : doomedComponents) {
        auto& list = c->_gameObject->_components;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* member : members) {
        Transform* parent = member->_transform.parent();
        // Only the top of each doomed subtree is detached from what survives; links between doomed
        // objects are dropped in RemoveObject.
        if (!parent || !parent->gameObject()->_removing) member->_transform.DetachFromParent();
    }
    for (GameObject* member : members) RemoveObject(member);
    for (Scene* scene : _pendingUnload) {
        std::erase_if(_scenes,
                      [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    }
    _pendingUnload.clear();
}

void World::DestroyNow(GameObject* object) {
    std::vector<Component*> subtree;
    std::vector<Transform*> stack{&object->_transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& c : t->gameObject()->_components) subtree.push_back(c.get());
        auto& children = t->children();
        // Pushed in reverse so that the first child is popped first. For children A and B, A's
        // whole branch is collected before B, which gives the hierarchy order GoAway relies on for
        // ties.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    // Every component of the subtree gets its OnDisable before the first OnDestroy runs.
    GoAway(subtree);
    for (Component* c : subtree) DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component* component) {
    if (component->_destroyCalled) return;
    component->_destroyCalled = true;
    // Matters for a component destroyed alone; after DestroyNow it has already been switched off
    // and this does nothing.
    std::vector<Component*> one{component};
    GoAway(one);
    _scheduler.StopOwnedBy(component->lifeToken().get());
    // A component that never had Awake gets no OnDestroy either.
    if (component->_awoken) component->OnDestroy();
}

void World::RemoveObject(GameObject* object) {
    size_t index = object->_storeIndex;
    // Removes in constant time by moving the last object into the gap: removing index 2 of 5 puts
    // the object from index 4 at 2 and updates its stored index.
    if (index != _objects.size() - 1) {
        std::swap(_objects[index], _objects.back());
        _objects[index]->_storeIndex = index;
    }
    // Children are removed separately; drop the links so nothing follows them.
    object->_transform._children.clear();
    object->_transform._parent = nullptr;
    // Frees the object, so it comes after the last use of it.
    _objects.pop_back();
}

}  // namespace engine
