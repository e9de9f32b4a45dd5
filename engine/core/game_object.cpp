/*
 * Carries changes of an object's active flag and newly added components to the world, which runs
 * the lifecycle steps.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    bool wasActive = _activeInHierarchy;
    std::vector<Component*> leaving;
    // Gathered before the flag changes, while the subtree still stands as active.
    if (wasActive) _world.CollectSubtree(this, leaving);
    _activeSelf = active;
    _world.RecomputeActive(this);
    // Under an inactive parent the flag changes but the object stays inactive in the hierarchy, so
    // neither branch runs.
    if (wasActive && !_activeInHierarchy) {
        _world.GoAway(leaving);
    } else if (!wasActive && _activeInHierarchy) {
        std::vector<Component*> arriving;
        _world.CollectSubtree(this, arriving);
        _world.ComeAlive(arriving);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, int executionOrder) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_executionOrder = executionOrder;
    raw->_pendingDestroy = _pendingDestroy;  // added to a doomed object: goes with it
    _components.push_back(std::move(component));
    // Comes last, so the world receives a component that already has its object, order and owner.
    _world.Register(raw);
    return raw;
}

}  // namespace engine
