// A component that writes each lifecycle step it receives into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    // Not owned and used without a null check: it must be set before Awake and outlive the
    // component, as OnDestroy still writes to it.
    Journal* journal = nullptr;
    std::string label;
    // Runs after the Update entry is written, even when recordSteps is off; an empty function is
    // skipped.
    std::function<void()> onUpdate;
    bool recordSteps = true;  // FixedUpdate/Update/LateUpdate too

protected:
    void Write(const char* step) { journal->push_back(label + "." + step); }
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (recordSteps) Write("FixedUpdate");
    }
    void Update() override {
        if (recordSteps) Write("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (recordSteps) Write("LateUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
};

// Each Order gives a separate component type with its own compile-time kExecutionOrder.
template <int Order>
class OrderedRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = Order;
};

inline Recorder* AddRecorder(engine::GameObject* go, Journal& journal, std::string label) {
    // Set fields before the lifecycle starts, as a loader does.
    engine::World::ConstructionScope scope(go->world());
    // The journal is still null when this returns, so an Awake run inside the call would write
    // through a null pointer.
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->label = std::move(label);
    return r;
}

}  // namespace test
