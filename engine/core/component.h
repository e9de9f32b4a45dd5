// Behaviour attached to a game object, with the lifecycle the game relies on:
//
//   Awake        once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable     each time the component becomes enabled and active in the hierarchy
//   Start        once, before its first Update (at the start of the next frame's update phase)
//   FixedUpdate  every fixed step;   Update every frame;   LateUpdate after every Update
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, when it (or its object) is destroyed at the end of the frame, if awoken
//
// Steps run only while the component is enabled, started, its object active in the hierarchy
// and not pending destruction. A class may declare `static constexpr int kExecutionOrder`;
// lower runs first for creation steps and every per-frame step, unmarked counts as 0, ties keep
// creation order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

template <class T>
concept HasExecutionOrder = requires {
    { T::kExecutionOrder } -> std::convertible_to<int>;
};

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (HasExecutionOrder<T>)
        return T::kExecutionOrder;
    else
        return 0;
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    int executionOrder() const { return _executionOrder; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it ends when the component is destroyed.
    void StartRoutine(Task<void> routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    int _executionOrder = 0;
    uint64_t _sequence = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // between OnEnable and OnDisable
    bool _started = false;
    bool _pendingDestroy = false;
    bool _destroyCalled = false;
};

}  // namespace engine

// Component::GetComponent is defined with GameObject.
#include "engine/core/game_object.h"
